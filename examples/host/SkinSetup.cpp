#include "SkinSetup.h"

#include <QColor>

namespace HostSkin {

const char *const pluginIdentifier = "team.Quillmont.Tarvisco.SkinInterface.CorvethSkin";
const char *const skinName = "CorvethSkin";

QString sheetPath(const QString &sheetName)
{
    return QStringLiteral(":/QuorGUIToolKit/Qss/Qss/QuorGUIToolkit/") + sheetName;
}

// Later sheets win contests of equal specificity, so the order is part of
// the look.
QStringList sheetOrder()
{
    return {
        QStringLiteral("BaseCentralWidget.qss"), QStringLiteral("Widget.qss"),       QStringLiteral("Button.qss"),
        QStringLiteral("MacSpecial.qss"),        QStringLiteral("Edit.qss"),         QStringLiteral("Calendar.qss"),
        QStringLiteral("ComboBox.qss"),          QStringLiteral("CheckBox.qss"),     QStringLiteral("Radio.qss"),
        QStringLiteral("Menu.qss"),              QStringLiteral("Dialog.qss"),       QStringLiteral("Bar.qss"),
        QStringLiteral("ProgressBar.qss"),       QStringLiteral("Tree.qss"),         QStringLiteral("Tab.qss"),
        QStringLiteral("ToolBox.qss"),           QStringLiteral("Slider.qss"),       QStringLiteral("VolumeWidget.qss"),
        QStringLiteral("TimeSlider.qss"),        QStringLiteral("ScheduleWidget.qss"), QStringLiteral("MultiPageTableView.qss"),
    };
}

QPalette palette(QPalette base)
{
    const QColor text(0xE6, 0xE6, 0xE6);
    // Every group: the page, text, fields and buttons the sheets leave
    // unpainted, the selection in the red accent, and tool tips.
    base.setColor(QPalette::Window, QColor(0x1E, 0x21, 0x24));
    base.setColor(QPalette::WindowText, text);
    base.setColor(QPalette::Base, QColor(0x27, 0x2A, 0x2E));
    base.setColor(QPalette::Text, text);
    base.setColor(QPalette::Button, QColor(0x2E, 0x31, 0x36));
    base.setColor(QPalette::ButtonText, text);
    base.setColor(QPalette::Highlight, QColor(0xF5, 0x25, 0x2C));
    base.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    base.setColor(QPalette::ToolTipBase, QColor(0x19, 0x1C, 0x1F));
    base.setColor(QPalette::ToolTipText, text);
    // The 3-D shades around the button colour, lighter to darker, each within
    // 1.1:1 of the panel surface #2E3136 (the tab bar's background): the base
    // style outlines tabs below and beside their pages in Light, Dark and
    // Shadow, and with Qt's defaults (white, #9F9F9F, #767676) every such
    // tab would show a frame no sheet draws.
    base.setColor(QPalette::Light, QColor(0x31, 0x37, 0x42));
    base.setColor(QPalette::Midlight, QColor(0x2F, 0x35, 0x40));
    base.setColor(QPalette::Mid, QColor(0x2C, 0x2F, 0x33));
    base.setColor(QPalette::Dark, QColor(0x29, 0x2C, 0x30));
    base.setColor(QPalette::Shadow, QColor(0x28, 0x2B, 0x2F));
    // Disabled text is grey, as the sheets' own disabled text.
    const QColor disabledText(0x66, 0x66, 0x66);
    base.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    base.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    base.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    return base;
}

} // namespace HostSkin
