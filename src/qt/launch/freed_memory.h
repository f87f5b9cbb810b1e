#pragma once

namespace tavimo {

// Drawing a PDF of thousands of pages allocates and frees the same large buffers at every page
// (the page's content, the compressor's state). The C library would hand that memory back to the
// system after each page and fault it in again for the next, which costs a third of the time;
// this keeps freed memory in the process for reuse. Call once, before drawing.
void KeepFreedMemoryForReuse();

}  // namespace tavimo
