#include "platform/ui/MenuQtBridge.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "platform/ui/MenuRecord.h"
#include "platform/ui/QtText.h"

namespace {

const char kCommandProperty[] = "quillomarkCommand";

// What the bridge knows of each QMenuBar and QMenu it fills: the menu shown, the item's position
// in the menu above, and the container at the top of the tree, whose binding holds the callbacks.
struct Binding {
    HMENU menu = nullptr;
    UINT index = 0;
    QWidget* root = nullptr;
    std::shared_ptr<const MenuQtCallbacks> callbacks;   // the root's only
    bool skipInit = false;
    bool inBar = false;      // the container is a QMenuBar
    bool menuMode = false;   // a bar: one of its popups has opened and the menu has not closed
};

std::unordered_map<const QObject*, Binding>& Bindings()
{
    static auto* bindings = new std::unordered_map<const QObject*, Binding>;
    return *bindings;
}

Binding* BindingOf(const QObject* container)
{
    auto it = Bindings().find(container);
    return it == Bindings().end() ? nullptr : &it->second;
}

// A copy: a callback may refill the bar and replace the callbacks while it runs.
std::shared_ptr<const MenuQtCallbacks> CallbacksOf(const QObject* container)
{
    Binding* binding = BindingOf(container);
    Binding* root = binding ? BindingOf(binding->root) : nullptr;
    return root ? root->callbacks : nullptr;
}

Binding& Bind(QWidget* container, HMENU menu, UINT index, QWidget* root, bool inBar)
{
    bool fresh = Bindings().count(container) == 0;
    Binding& binding = Bindings()[container];
    binding.menu = menu;
    binding.index = index;
    binding.root = root;
    binding.inBar = inBar;
    if (fresh)
        QObject::connect(container, &QObject::destroyed, [container] { Bindings().erase(container); });
    return binding;
}

// A popup item whose submenu was destroyed shows as a dead, disabled item.
HMENU LiveSubMenu(const MenuItemRecord& item)
{
    return (item.flags & MF_POPUP) ? MenuFromHandle(item.subMenu) : nullptr;
}

bool Matches(const QAction* action, const MenuItemRecord& item)
{
    if (item.flags & MF_SEPARATOR)
        return action->isSeparator();
    if (action->isSeparator())
        return false;
    HMENU sub = LiveSubMenu(item);
    QMenu* shown = action->menu();
    if (sub)
        return shown && MenuQtBridge::MenuHandle(shown) == sub;
    return !shown;
}

void Discard(QWidget* container, QAction* action)
{
    container->removeAction(action);
    // Later: the action may be the one whose signal is running now.
    if (QMenu* menu = action->menu()) {
        menu->hide();
        menu->deleteLater();
    } else {
        action->deleteLater();
    }
}

void Sync(QWidget* container);

void UpdateAction(QAction* action, const MenuItemRecord& item, UINT index, bool inBar)
{
    if (item.flags & MF_SEPARATOR)
        return;
    bool popup = (item.flags & MF_POPUP) != 0;
    bool picture = (item.flags & (MF_BITMAP | MF_OWNERDRAW)) != 0;
    QString text = picture ? QString() : MenuQtBridge::ItemText(item.text, inBar);
    if (action->text() != text)
        action->setText(text);
    action->setEnabled(!MenuItemIsDisabled(item) && (!popup || LiveSubMenu(item)));

    bool checked = (item.flags & MF_CHECKED) != 0;
    if (!popup) {
        action->setProperty(kCommandProperty, QVariant::fromValue(item.id));
        // Windows shows nothing beside an unchecked item, so only a checked one is checkable.
        action->setCheckable(checked);
        action->setChecked(checked);
        bool radio = checked && (item.flags & MFT_RADIOCHECK);
        if (radio && !action->actionGroup()) {
            auto* group = new QActionGroup(action);   // one per item: the dot, not an exclusion
            group->addAction(action);
        } else if (!radio && action->actionGroup()) {
            QActionGroup* group = action->actionGroup();
            group->removeAction(action);
            group->deleteLater();
        }
    } else if (QMenu* menu = action->menu()) {
        if (Binding* binding = BindingOf(menu))
            binding->index = index;
    } else {
        action->setProperty(kCommandProperty, QVariant::fromValue(0u));   // a dead popup
        action->setCheckable(false);
    }
    QFont font = action->font();
    bool isDefault = (item.flags & MF_DEFAULT) != 0;
    if (font.bold() != isDefault) {
        font.setBold(isDefault);
        action->setFont(font);
    }
}

void OnAboutToShow(QMenu* menu)
{
    Binding* binding = BindingOf(menu);
    if (!binding)
        return;
    Binding* root = BindingOf(binding->root);
    if (root && root->inBar && !root->menuMode) {
        root->menuMode = true;
        std::shared_ptr<const MenuQtCallbacks> callbacks = CallbacksOf(menu);
        if (callbacks && callbacks->opened)
            callbacks->opened();
        binding = BindingOf(menu);   // the callback may have refilled the bar
        if (!binding)
            return;
    }
    if (binding->skipInit) {
        binding->skipInit = false;
    } else {
        std::shared_ptr<const MenuQtCallbacks> callbacks = CallbacksOf(menu);
        if (callbacks && callbacks->initPopup)
            callbacks->initPopup(binding->menu, binding->index, FALSE);
    }
    Sync(menu);
}

void OnHovered(QWidget* container, QAction* action)
{
    Binding* binding = BindingOf(container);
    HMENU__* menu = binding ? MenuFromHandle(binding->menu) : nullptr;
    if (!menu)
        return;
    if (binding->inBar) {
        // Outside menu mode a bar item is only pointed at, which Windows does not report.
        bool open = false;
        for (QAction* each : container->actions())
            open = open || (each->menu() && each->menu()->isVisible());
        if (!open)
            return;
    }
    int position = static_cast<int>(container->actions().indexOf(action));
    if (position < 0 || position >= static_cast<int>(menu->items.size()))
        return;
    const MenuItemRecord& item = menu->items[static_cast<size_t>(position)];
    UINT flags = (item.flags | MF_HILITE) & 0xFFFF;
    UINT what = (item.flags & MF_POPUP) ? static_cast<UINT>(position) : item.id;
    HMENU holder = binding->menu;
    std::shared_ptr<const MenuQtCallbacks> callbacks = CallbacksOf(container);
    if (callbacks && callbacks->select)
        callbacks->select(what, flags, holder);
}

// A bar's menu has closed once none of its popups shows after the event that hid one.
void OnBarPopupHidden(QMenuBar* bar)
{
    QTimer::singleShot(0, bar, [bar] {
        for (QAction* each : bar->actions()) {
            if (each->menu() && each->menu()->isVisible())
                return;
        }
        Binding* binding = BindingOf(bar);
        if (!binding || !binding->menuMode)
            return;
        binding->menuMode = false;
        std::shared_ptr<const MenuQtCallbacks> callbacks = CallbacksOf(bar);
        if (callbacks && callbacks->closed)
            callbacks->closed();
    });
}

QMenu* MakeMenu(QWidget* parent, HMENU menu, UINT index, QWidget* root)
{
    auto* shown = new QMenu(parent);
    Bind(shown, menu, index, root ? root : shown, false);
    QObject::connect(shown, &QMenu::aboutToShow, shown, [shown] { OnAboutToShow(shown); });
    QObject::connect(shown, &QMenu::hovered, shown, [shown](QAction* action) { OnHovered(shown, action); });
    return shown;
}

QAction* MakeAction(QWidget* container, const MenuItemRecord& item, UINT index)
{
    Binding* binding = BindingOf(container);
    if (item.flags & MF_SEPARATOR) {
        auto* action = new QAction(container);
        action->setSeparator(true);
        return action;
    }
    if (HMENU sub = LiveSubMenu(item)) {
        QMenu* shown = MakeMenu(container, sub, index, binding->root);
        if (binding->inBar) {
            auto* bar = static_cast<QMenuBar*>(container);
            QObject::connect(shown, &QMenu::aboutToHide, bar, [bar] { OnBarPopupHidden(bar); });
        }
        return shown->menuAction();
    }
    auto* action = new QAction(container);
    action->setMenuRole(QAction::NoRole);
    QObject::connect(action, &QAction::triggered, action, [action] {
        UINT id = MenuQtBridge::CommandId(action);
        std::shared_ptr<const MenuQtCallbacks> callbacks = CallbacksOf(action->parent());
        if (id != 0 && callbacks && callbacks->command)
            callbacks->command(id);
    });
    return action;
}

// Makes the container's actions (and its submenus') stand for its menu's items. What still
// stands for an item is kept: a popup's QMenu wherever its submenu moved to, other actions where
// they were, so refilling after a change leaves open menus and their actions alone.
void Sync(QWidget* container)
{
    Binding* binding = BindingOf(container);
    if (!binding)
        return;
    bool inBar = binding->inBar;
    HMENU__* menu = MenuFromHandle(binding->menu);
    std::vector<MenuItemRecord> items;
    if (menu)
        items = menu->items;
    QList<QAction*> old = container->actions();

    std::unordered_map<HMENU, QAction*> popups;
    for (QAction* action : old) {
        if (QMenu* shown = action->menu())
            popups.emplace(MenuQtBridge::MenuHandle(shown), action);
    }
    std::unordered_set<QAction*> kept;
    std::vector<QAction*> wanted(items.size(), nullptr);
    for (size_t i = 0; i < items.size(); ++i) {
        auto it = popups.find(LiveSubMenu(items[i]));
        if (it != popups.end() && it->first != nullptr && !kept.count(it->second)) {
            wanted[i] = it->second;
            kept.insert(it->second);
        }
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (wanted[i])
            continue;
        QAction* there = i < static_cast<size_t>(old.size()) ? old[static_cast<qsizetype>(i)] : nullptr;
        if (there && !kept.count(there) && !there->menu() && Matches(there, items[i])) {
            wanted[i] = there;
            kept.insert(there);
        } else {
            wanted[i] = MakeAction(container, items[i], static_cast<UINT>(i));
        }
    }
    for (QAction* action : old) {
        if (!kept.count(action))
            Discard(container, action);
    }
    for (size_t i = 0; i < wanted.size(); ++i) {
        QList<QAction*> now = container->actions();
        QAction* there = i < static_cast<size_t>(now.size()) ? now[static_cast<qsizetype>(i)] : nullptr;
        if (there == wanted[i])
            continue;
        // The positions before i are in order already, so `there` stays where it is.
        if (now.contains(wanted[i]))
            container->removeAction(wanted[i]);
        container->insertAction(there, wanted[i]);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        UpdateAction(wanted[i], items[i], static_cast<UINT>(i), inBar);
        // The whole tree is built, so keyboard navigation and tests see every level; each popup
        // is brought up to date again as it opens.
        if (QMenu* sub = wanted[i]->menu())
            Sync(sub);
    }
}

}  // namespace

void MenuQtBridge::FillMenuBar(QMenuBar* bar, HMENU menu, const MenuQtCallbacks& callbacks)
{
    if (!bar)
        return;
    Binding& binding = Bind(bar, menu, 0, bar, true);
    if (!binding.callbacks)
        QObject::connect(bar, &QMenuBar::hovered, bar, [bar](QAction* action) { OnHovered(bar, action); });
    binding.callbacks = std::make_shared<const MenuQtCallbacks>(callbacks);
    Sync(bar);
}

QMenu* MenuQtBridge::CreatePopupMenu(HMENU popup, const MenuQtCallbacks& callbacks, QWidget* parent)
{
    QMenu* shown = MakeMenu(parent, popup, 0, nullptr);
    Binding* binding = BindingOf(shown);
    binding->callbacks = std::make_shared<const MenuQtCallbacks>(callbacks);
    QObject::connect(shown, &QMenu::aboutToHide, shown, [shown] {
        std::shared_ptr<const MenuQtCallbacks> held = CallbacksOf(shown);
        if (held && held->closed)
            held->closed();
    });
    Sync(shown);
    return shown;
}

void MenuQtBridge::Refresh(QMenu* menu)
{
    if (menu)
        Sync(menu);
}

HMENU MenuQtBridge::MenuHandle(const QMenu* menu)
{
    Binding* binding = menu ? BindingOf(menu) : nullptr;
    return binding ? binding->menu : nullptr;
}

UINT MenuQtBridge::CommandId(const QAction* action)
{
    if (!action || action->isSeparator() || action->menu())
        return 0;
    QVariant id = action->property(kCommandProperty);
    return id.isValid() ? id.toUInt() : 0;
}

QString MenuQtBridge::ItemText(const CString& text, bool inMenuBar)
{
    QString shown = MnemonicTextToQt(text);
    if (inMenuBar) {
        int tab = static_cast<int>(shown.indexOf(QLatin1Char('\t')));
        if (tab >= 0)
            shown.truncate(tab);
    }
    return shown;
}

void MenuQtBridge::SkipNextInit(QMenu* menu)
{
    if (Binding* binding = BindingOf(menu))
        binding->skipInit = true;
}
