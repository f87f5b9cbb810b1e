#pragma once

#include <QFont>
#include <QKeySequence>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/control.h"

class QAction;
class QMenuBar;

namespace tavimo {

// Fills the menu bar with the form's menu items, in their order: an item of the bar that other
// items belong to becomes a menu, any other item a command, or a choice with a check mark when the
// item is checkable (set apart from the commands of its menu). Each item's action is named after it
// (a menu's own action too), carries its access key and shortcut, and reports its clicks through
// onClick. Returns the actions by name.
std::map<std::string, QAction*> BuildMenuBar(
    QMenuBar& bar, const std::vector<Control>& controls,
    const std::function<void(const std::string&)>& onClick);

// The text a menu shows for an item: its caption and, after it, its access key.
QString MenuText(const Control& item);

// The keys of a control's shortcut; empty when it has none.
QKeySequence ShortcutOf(const Control& control);

// Makes the action show the item's caption, enabling and check mark.
void RefreshMenuItem(QAction& action, const Control& item);

}  // namespace tavimo
