/*
 * Keeps a list of Qt windows matched by form name to the application's forms. Each user action
 * passes the Accepts check, goes to the application and is followed by Sync. Sync drops the
 * windows of forms that are gone and notes where they stood. It then makes windows for new forms
 * or refreshes the existing ones, matches each window's visibility to its form, and raises the
 * front window when the application's front serial changes. The syncing_ flag keeps actions set
 * off by Sync's own changes from reaching the application.
 */
#include "qt/windows/window_set.h"

#include <algorithm>

namespace tavimo {

WindowSet::WindowSet(Application& application, std::function<void()> onEnded)
    : application_(application), onEnded_(std::move(onEnded)) {}

WindowSet::~WindowSet() {
  // Windows Qt has already destroyed leave null pointers here, and deleting null does nothing.
  for (const QPointer<FormWindow>& window : windows_) delete window.data();
}

FormWindow* WindowSet::Window(std::string_view name) const {
  for (const QPointer<FormWindow>& window : windows_) {
    if (window && window->FormName() == name) return window.data();
  }
  return nullptr;
}

void WindowSet::Sync() {
  // A nested call, made while windows are being built, shown or hidden, returns at once.
  if (syncing_) return;
  syncing_ = true;
  DropWindowsOfGoneForms();
  for (Form* form : application_.Windows()) {
    FormWindow* window = Window(form->Name());
    if (window == nullptr) {
      window = new FormWindow(*form, *this, faces_);
      // Only a place left in this same pass can be taken, by a new form that names the dropped one
      // through PlaceTakenFrom.
      const auto left = placesLeft_.find(form->PlaceTakenFrom());
      if (left != placesLeft_.end()) window->TakePlace(left->second);
      windows_.emplace_back(window);
    } else {
      window->Refresh(*form);
    }
    if (window->isVisible() != form->IsVisible()) window->setVisible(form->IsVisible());
  }
  // The serial decides, not the name: a new serial raises the front window again even when it is
  // the same form as before.
  if (application_.FrontSerial() != frontSerial_) {
    frontSerial_ = application_.FrontSerial();
    if (FormWindow* front = Window(application_.FrontWindow())) {
      front->raise();
      front->activateWindow();
    }
  }
  // Places no new form took in this pass are forgotten.
  placesLeft_.clear();
  syncing_ = false;
  // Sync runs after every action, and endReported_ keeps onEnded to a single call.
  if (application_.HasEnded() && !endReported_) {
    endReported_ = true;
    if (onEnded_) onEnded_();
  }
}

void WindowSet::DropWindowsOfGoneForms() {
  const auto gone = [this](const QPointer<FormWindow>& window) {
    return !window || application_.FindWindow(window->FormName()) == nullptr;
  };
  for (const QPointer<FormWindow>& window : windows_) {
    if (window && gone(window)) {
      placesLeft_[window->FormName()] = window->PlaceOnScreen();
      window->hide();
      // The window may be the one whose signal is being handled right now.
      window->deleteLater();
    }
  }
  // This second pass also removes the entries whose windows Qt had already destroyed.
  windows_.erase(std::remove_if(windows_.begin(), windows_.end(), gone), windows_.end());
}

bool WindowSet::Accepts(std::string_view window) const {
  return !syncing_ && !application_.HasEnded() && application_.FindWindow(window) != nullptr;
}

void WindowSet::Click(std::string_view window, std::string_view control) {
  if (!Accepts(window)) return;
  application_.Click(window, control);
  Sync();
}

void WindowSet::Type(std::string_view window, std::string_view control, std::u16string_view text) {
  if (!Accepts(window)) return;
  application_.Type(window, control, text);
  Sync();
}

void WindowSet::Blur(std::string_view window, std::string_view control) {
  if (!Accepts(window)) return;
  application_.Blur(window, control);
  Sync();
}

void WindowSet::Close(std::string_view window) {
  if (!Accepts(window)) return;
  application_.Close(window);
  Sync();
}

}  // namespace tavimo
