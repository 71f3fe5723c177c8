#pragma once

#include <QWidget>
#include <vector>

class QAction;
class QToolButton;
class QHBoxLayout;

namespace crayonix {

/// The green of the title bars and the About label ($008000).
inline constexpr unsigned TitleGreen = 0x008000;

/// A tool bar of 34 x 34 buttons bound to actions, laid out in a grid: columns at
/// x = 1, 37, 73, 109 and rows at y = 2, 36, 70, ... Hidden actions take no cell.
class ToolGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int ButtonSize = 34;
    static constexpr int CellWidth = 36;

    ToolGrid(int columns, QWidget* parent = nullptr);
    /// A button for the action at the next cell.
    QToolButton* addAction(QAction* action);
    QToolButton* button(int index) const { return m_buttons.at(index); }
    int buttonCount() const { return static_cast<int>(m_buttons.size()); }

private:
    void relayout();

    int m_columns;
    std::vector<QToolButton*> m_buttons;
};

/// A section title: 22 px, green, white bold caption; small controls sit at its ends.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarHeight = 22;
    TitleBar(const QString& caption, QWidget* parent = nullptr);
    void addLeft(QWidget* widget);
    void addRight(QWidget* widget);
    QString caption() const { return m_caption; }
    /// Where the caption is centred: between the widgets on the left and those on the right,
    /// so that none covers it.
    QRect captionRect() const;
    /// The font the caption is drawn in: bold, and smaller when the caption is wider than its
    /// room.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QHBoxLayout* m_left;
    QHBoxLayout* m_right;
};

/// aboutLink: a green label underlined while the pointer is over it.
class LinkLabel : public QWidget {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent = nullptr);
    QString text() const { return m_text; }
    bool underlined() const { return m_hover; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_text;
    bool m_hover = false;
};

} // namespace crayonix
