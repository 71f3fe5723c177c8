#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "engine/editor_state.h"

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

/// actMirrorExecute on the state: FMirrorCount = tag div 10, FMirrorRotateOnly = last digit 0.
void applyMirrorTag(EditorState& state, int tag);
/// actPenStampExecute on the state: stamp pen with picture index, multi-colour off.
void selectStamp(EditorState& state, int index);
/// imgStampRandomClick on the state: selectFirstStamp (actPenStamp01) runs first unless a
/// stamp is the pen already; then stamps come in random colours of their group.
void imgStampRandomClick(EditorState& state, const std::function<void()>& selectFirstStamp);

/// Unchecks every action of an exclusive group, leaving its exclusivity as it was.
void uncheckAll(QActionGroup* group);

/// Height of a tool bar of count 34 x 34 buttons, four to a row: all rows when expanded,
/// two rows (70) when collapsed.
int toolBarHeight(int buttonCount, bool expanded);

/// The custom mirror panel pnlMirror: "#" toggles it, OK applies count and "Double",
/// Cancel only hides it, "Show Lines" acts at once.
class MirrorPanelController : public QObject {
    Q_OBJECT
public:
    struct Widgets {
        QWidget* panel = nullptr;            // pnlMirror
        QSpinBox* count = nullptr;           // speMirrorCount
        QCheckBox* doubled = nullptr;        // chbMirrorDouble
        QCheckBox* lines = nullptr;          // chbMirrorLines
        QAbstractButton* toggle = nullptr;   // btnMirror ("#")
        QAbstractButton* ok = nullptr;       // btnMirrorOk
        QAbstractButton* cancel = nullptr;   // btnMirrorCancel
        QActionGroup* mirrorGroup = nullptr; // the sixteen mirror actions
    };
    MirrorPanelController(EditorState& state, const Widgets& widgets,
                          std::function<void()> repaintOverlay, QObject* parent = nullptr);

    void btnMirrorClick();
    void btnMirrorOkClick();
    void btnMirrorCancelClick();
    void chbMirrorLinesChange();

private:
    EditorState& m_state;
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
    /// imgXxxPlusClick.
    void expand();
    /// imgXxxMinusClick.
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
