// A transferred sheet's document as one OpenDocument package (.odt): the files the program wrote,
// zipped by fflate in their order, "mimetype" first and stored uncompressed, as the format asks,
// so that any word processor takes it. Every entry carries the same time, as the desktop's do.
import { strToU8, zipSync } from './fflate.js';

const PACKAGE_TIME = new Date(1980, 0, 1);

// document: the session's JSON of it, {"name":…,"files":[{"name":…,"text":…},…]}.
export function documentPackage(document) {
  const entries = {};
  document.files.forEach((file, index) => {
    entries[file.name] = [strToU8(file.text), { level: index === 0 ? 0 : 6 }];
  });
  return zipSync(entries, { mtime: PACKAGE_TIME });
}
