#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <functional>

class QAction;
class QBitmap;
class QLabel;

namespace crayonix {

/// The maker, its web page and its support mail address (the about window's links).
namespace maker {
inline constexpr const char* Name = "Velmora";
inline constexpr const char* WebAddress = "https://velmora.example/crayonix";
inline constexpr const char* MailAddress = "support@velmora.example";
} // namespace maker

/// The platform this program was built for, as the about window names it.
QString platformLine();

/// The borderless, pill-shaped, slightly translucent about window.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int W = 500;
    static constexpr int H = 250;
    static constexpr int Opacity = 225;

    explicit AboutWindow(QWidget* parent = nullptr);

    /// The window's outline: a half circle on the left, rounded corners on the right.
    static QBitmap outlineMask();
    /// Fills the version, owner and platform lines (empty version or year hides its line).
    void prepare(const QString& version, const QString& year);

    /// Opens links; the system's default handler unless replaced (tests).
    void setUrlOpener(std::function<void(const QUrl&)> opener) { m_openUrl = std::move(opener); }

    QLabel* titleLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* systemLabel = nullptr;
    QLabel* ownerLabel = nullptr;
    QLabel* homepageLink = nullptr;
    QLabel* mailLink = nullptr;
    QLabel* backgroundPicture = nullptr;
    QLabel* closeButton = nullptr;
    QAction* actClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeLink(QLabel* link, int top);
    void setLinkHover(QLabel* link, bool hover);

    bool m_dragging = false;
    bool m_dragMoved = false;
    QPoint m_dragStart; // X0, Y0 within the control that was pressed
    std::function<void(const QUrl&)> m_openUrl;
};

/// Shows the about window modally and releases it once closed.
/// beforeShow, when given, runs on the prepared window just before it is shown (tests).
void About(const QString& version, const QString& year, QWidget* parent = nullptr,
           const std::function<void(AboutWindow&)>& beforeShow = {});

} // namespace crayonix
