#pragma once

#include <QString>
#include <functional>

namespace tavimo {

// Waits until every visible window has been put on the screen and drawn, then saves a picture of
// the whole primary screen to file (the format follows its suffix) and reports whether it could.
void CaptureScreenWhenSettled(const QString& file, std::function<void(bool saved)> done);

// Calls done as soon as every visible window has been put on the screen and its first paint has
// been handled, without waiting further.
void WhenShown(std::function<void()> done);

}  // namespace tavimo
