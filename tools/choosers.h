#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "engine/tool_settings.h"

class QAbstractButton;
class QActionGroup;
class QCheckBox;
class QSpinBox;
class QWidget;

namespace crayonix {

/// Tags of the sixteen mirror actions, in their order: count * 10 + 1 with reflections.
inline constexpr std::array<int, 16> MirrorTags = {0,  11, 20, 21, 30, 31, 40,  41,
                                                   50, 51, 60, 61, 80, 81, 100, 101};
/// Largest sector count of the custom mirror.
inline constexpr int MirrorCountMax = 1000;

/// A mirror action on the settings: tag div 10 sectors, rotated copies only when its last
/// digit is 0.
void applyMirrorTag(ToolSettings& settings, int tag);
/// A stamp action on the settings: the stamp pen with picture index, multi-colour off.
void selectStamp(ToolSettings& settings, int index);
/// The stamps' multi-colour button: selectFirstStamp (the first stamp's action) runs first
/// unless a stamp is the pen already; then stamps come in random colours of their group.
void chooseMultiColorStamps(ToolSettings& settings, const std::function<void()>& selectFirstStamp);

/// Unchecks every action of an exclusive group, leaving its exclusivity as it was.
void uncheckAll(QActionGroup* group);

/// Height of a tool bar of count 34 x 34 buttons, four to a row: all rows when expanded,
/// two rows (70) when collapsed.
int toolBarHeight(int buttonCount, bool expanded);

/// The custom mirror panel mirrorPanel: "#" toggles it, OK applies count and "Double",
/// Cancel only hides it, "Show Lines" acts at once.
class MirrorPanelController : public QObject {
    Q_OBJECT
public:
    struct Widgets {
        QWidget* panel = nullptr;            // mirrorPanel
        QSpinBox* count = nullptr;           // mirrorCountBox
        QCheckBox* doubled = nullptr;        // mirrorDoubleBox
        QCheckBox* lines = nullptr;          // mirrorLinesBox
        QAbstractButton* toggle = nullptr;   // mirrorButton ("#")
        QAbstractButton* ok = nullptr;       // mirrorOkButton
        QAbstractButton* cancel = nullptr;   // mirrorCancelButton
        QActionGroup* mirrorGroup = nullptr; // the sixteen mirror actions
    };
    MirrorPanelController(ToolSettings& settings, const Widgets& widgets,
                          std::function<void()> repaintOverlay, QObject* parent = nullptr);

    void mirrorButtonClicked();
    void mirrorOkClicked();
    void mirrorCancelClicked();
    void mirrorLinesChanged();

private:
    ToolSettings& m_settings;
    Widgets m_w;
    std::function<void()> m_repaintOverlay;
};

/// More and Less on a caption bar: expands the tool bar to all its rows or collapses it to two.
class ToolBarFolder : public QObject {
    Q_OBJECT
public:
    /// The bar gets the fixed height toolBarHeight gives for its buttons.
    ToolBarFolder(QWidget* toolBar, QWidget* more, QWidget* less, int buttonCount,
                  QObject* parent = nullptr);
    /// moreClicked.
    void expand();
    /// lessClicked.
    void collapse();
    bool expanded() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_toolBar;
    QWidget* m_more;
    QWidget* m_less;
    int m_buttonCount;
};

} // namespace crayonix
