#include "qt/documents/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "qt/qt_text.h"

namespace tavimo {

namespace {

QClipboard* TheClipboard() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
             ? QGuiApplication::clipboard()
             : nullptr;
}

const std::u16string kNoClipboard = u"クリップボードがありません。";

}  // namespace

ServiceResult SystemClipboard::Clear() {
  QClipboard* clipboard = TheClipboard();
  if (clipboard == nullptr) return ServiceResult::Failed(kNoClipboard);
  clipboard->clear();
  return ServiceResult::Success();
}

ServiceResult SystemClipboard::SetText(std::u16string_view text) {
  QClipboard* clipboard = TheClipboard();
  if (clipboard == nullptr) return ServiceResult::Failed(kNoClipboard);
  // setText offers the text as text/plain only: no formatting comes with it.
  const QString wanted = ToQString(text);
  clipboard->setText(wanted);
  // Another program may hold on to the clipboard; the user must not paste an older text unaware.
  if (clipboard->text() != wanted) {
    return ServiceResult::Failed(u"クリップボードに文字を置けません。");
  }
  return ServiceResult::Success();
}

std::u16string SystemClipboard::Text() const {
  QClipboard* clipboard = TheClipboard();
  return clipboard == nullptr ? std::u16string() : FromQString(clipboard->text());
}

}  // namespace tavimo
