#include "qt/windows/menu_items.h"

#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "qt/windows/box_text.h"

namespace tavimo {

namespace {

bool HasItems(const std::vector<Control>& controls, const std::string& menu) {
  return std::any_of(controls.begin(), controls.end(), [&](const Control& control) {
    return control.kind == ControlKind::MenuItem && control.container == menu;
  });
}

}  // namespace

QString MenuText(const Control& item) {
  QString text = ToQString(item.caption);
  // An ampersand of the caption itself is shown, not taken for an access key.
  text.replace(QLatin1Char('&'), QStringLiteral("&&"));
  if (item.accessKey == 0) return text;
  // As Japanese menus show it, in brackets after the caption and before a closing "…".
  const QString key = QStringLiteral("(&") + QChar(item.accessKey) + QLatin1Char(')');
  const QString ellipsis(QChar(u'…'));
  if (text.endsWith(ellipsis)) return text.chopped(1) + key + ellipsis;
  return text + key;
}

QKeySequence ShortcutOf(const Control& control) {
  return QKeySequence(QString::fromStdString(control.shortcut), QKeySequence::PortableText);
}

std::map<std::string, QAction*> BuildMenuBar(
    QMenuBar& bar, const std::vector<Control>& controls,
    const std::function<void(const std::string&)>& onClick) {
  std::map<std::string, QAction*> actions;
  std::map<std::string, QMenu*> menus;
  for (const Control& item : controls) {
    if (item.kind != ControlKind::MenuItem) continue;
    const QString name = QString::fromStdString(item.name);
    const QString caption = MenuText(item);
    QAction* action = nullptr;
    if (item.container.empty() && HasItems(controls, item.name)) {
      QMenu* menu = bar.addMenu(caption);
      menu->setObjectName(name);
      // Opening a menu is its click.
      QObject::connect(menu, &QMenu::aboutToShow, menu,
                       [onClick, name = item.name] { onClick(name); });
      menus[item.name] = menu;
      action = menu->menuAction();
    } else {
      const auto menu = menus.find(item.container);
      // The choices of a menu stand apart from its commands.
      if (menu != menus.end() && item.checkable && !menu->second->actions().isEmpty() &&
          !menu->second->actions().last()->isCheckable()) {
        menu->second->addSeparator();
      }
      action = menu != menus.end() ? menu->second->addAction(caption) : bar.addAction(caption);
      // Qt ticks a checkable action itself when it is triggered; the refresh after the click
      // sets the tick from the form again, which decides it.
      action->setCheckable(item.checkable);
      QObject::connect(action, &QAction::triggered, action,
                       [onClick, name = item.name] { onClick(name); });
      if (!item.shortcut.empty()) {
        action->setShortcut(ShortcutOf(item));
        // Items of a menu show their keys beside them; the bar's own commands, in their tip.
        action->setToolTip(ToQString(item.caption) + QStringLiteral("  ") +
                           action->shortcut().toString(QKeySequence::NativeText));
      }
    }
    action->setObjectName(name);
    actions[item.name] = action;
  }
  return actions;
}

void RefreshMenuItem(QAction& action, const Control& item) {
  const QString caption = MenuText(item);
  if (action.text() != caption) action.setText(caption);
  if (action.isEnabled() != item.enabled) action.setEnabled(item.enabled);
  if (item.checkable && action.isChecked() != item.value) action.setChecked(item.value);
}

}  // namespace tavimo
