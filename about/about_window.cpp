/*
 * Shows a frameless, draggable about dialog and blocks until it is closed. The caller's texts are
 * filled in and the window centred before the modal loop starts; the title and the outline mask
 * are set later, when the window is shown. The labels have no mouse handling of their own: the
 * window filters their events and turns presses, moves and releases into dragging, opening a link
 * or closing. Three drag members carry the state from one event to the next and are reset on each
 * show.
 */
#include "about/about_window.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QDesktopServices>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <memory>

#include "assets/pictures.h"
#include "engine/colors.h"

namespace crayonix {

namespace {
// The top byte is blue, so 0x800000 is a dark blue; read as RGB it would be a dark red.
constexpr int Navy = 0x800000; // $BBGGRR
constexpr int Blue = 0xFF0000;

void setTextColor(QLabel* label, int color) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, toQColor(color));
    label->setPalette(pal);
}

// The parent owns the label. The links pass an empty rectangle because placeLink sizes and
// positions them once their text is set.
QLabel* textLabel(QWidget* parent, QRect geometry, Qt::Alignment align) {
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setAlignment(align);
    setTextColor(label, 0);
    return label;
}
} // namespace

// Names the platform this build is for: "for MacOS 64-bit" would be false on Linux.
QString platformLine() {
#if defined(Q_OS_MACOS)
    const QString os = QStringLiteral("MacOS");
#elif defined(Q_OS_WIN)
    const QString os = QStringLiteral("Windows");
#elif defined(Q_OS_LINUX)
    const QString os = QStringLiteral("Linux");
#else
    const QString os = QStringLiteral("Unix");
#endif
    // The pointer size is fixed at compile time, so a 32-bit build says 32-bit even on a 64-bit
    // system.
    const QString bits = QT_POINTER_SIZE == 8 ? QStringLiteral("64-bit") : QStringLiteral("32-bit");
    return AboutWindow::tr("for %1 %2", "operating system, 64-bit or 32-bit").arg(os, bits);
}

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFixedSize(W, H);
    setWindowOpacity(Opacity / 255.0);
    setModal(true);
    m_openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); }; // failure: nothing

    // Created before the other labels because later siblings stack on top; created last, it would
    // cover them.
    backgroundPicture = new QLabel(this);
    backgroundPicture->setGeometry(0, 0, W, H);
    backgroundPicture->setScaledContents(true);
    backgroundPicture->setPixmap(pictures::smallPicture(pictures::Small::AboutBackground));

    titleLabel = textLabel(this, {59, 21, 416, 29}, Qt::AlignRight | Qt::AlignBottom);
    QFont titleFont = titleLabel->font();
    titleFont.setPixelSize(21);
    titleLabel->setFont(titleFont);

    versionLabel = textLabel(this, {275, 54, 200, 16}, Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(versionLabel, Navy);
    QFont bold = versionLabel->font();
    bold.setBold(true);
    versionLabel->setFont(bold);

    systemLabel = textLabel(this, {275, 75, 200, 16}, Qt::AlignRight | Qt::AlignVCenter);
    systemLabel->setText(platformLine());
    ownerLabel = textLabel(this, {275, 96, 200, 16}, Qt::AlignRight | Qt::AlignVCenter);

    homepageLink = textLabel(this, {}, Qt::AlignRight | Qt::AlignVCenter);
    homepageLink->setText(QString::fromLatin1(maker::WebAddress));
    mailLink = textLabel(this, {}, Qt::AlignRight | Qt::AlignVCenter);
    mailLink->setText(QString::fromLatin1(maker::MailAddress));
    for (QLabel* link : {homepageLink, mailLink}) {
        link->setCursor(Qt::PointingHandCursor);
        setLinkHover(link, false);
    }
    placeLink(homepageLink, 178);
    placeLink(mailLink, 197);

    closeButton = new QLabel(this);
    closeButton->setGeometry(476, 8, 16, 16);
    closeButton->setPixmap(pictures::smallPicture(pictures::Small::AboutClose));
    closeButton->setScaledContents(true);
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->installEventFilter(this);

    actClose = new QAction(QStringLiteral("X"), this);
    actClose->setToolTip(tr("Close"));
    actClose->setShortcut(QKeySequence(Qt::Key_Escape));
    actClose->setShortcutContext(Qt::WindowShortcut);
    connect(actClose, &QAction::triggered, this, &QDialog::close);
    // The shortcut works only once the action belongs to a widget. Escape and a click on the close
    // button both go through this action.
    addAction(actClose);

    // The window can be dragged by its background and by any text on it.
    for (QLabel* label : {backgroundPicture, titleLabel, versionLabel, systemLabel, ownerLabel,
                          homepageLink, mailLink})
        label->installEventFilter(this);
}

// Set bits stay part of the window and clear bits are cut away. With H = 250, r is 31: the left
// circle is 250 across, the first rectangle covers columns 125 to 469, and the second covers the
// last 31 columns in rows 31 to 218, between two corner circles 62 across.
QBitmap AboutWindow::outlineMask() {
    const int r = H / 8;
    QBitmap mask(W, H);
    // A new bitmap has undefined content, so it is cleared before the shapes are drawn.
    mask.clear();
    QPainter p(&mask);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::color1);
    p.drawEllipse(QRect(0, 0, H, H));
    p.drawRect(QRect(H / 2, 0, W - r - H / 2 + 1, H)); // columns H div 2 .. W - r
    p.drawRect(QRect(W - r, r, r, H - 2 * r));
    p.drawEllipse(QRect(W - 2 * r, 0, 2 * r, 2 * r));
    p.drawEllipse(QRect(W - 2 * r, H - 2 * r, 2 * r, 2 * r));
    return mask;
}

void AboutWindow::prepare(const QString& version, const QString& year) {
    versionLabel->setVisible(!version.isEmpty());
    versionLabel->setText(tr("version %1").arg(version));
    ownerLabel->setVisible(!year.isEmpty());
    ownerLabel->setText(tr("Copyright %1 %2", "year, maker").arg(year, QLatin1String(maker::Name)));
    systemLabel->setText(platformLine());
    closeButton->show();
}

// Right-aligns the link by its measured width: a link 150 wide starts at 290 and ends at 440. Its
// text and font must be set first, as adjustSize measures them.
void AboutWindow::placeLink(QLabel* link, int top) {
    link->adjustSize();
    link->move(440 - link->width(), top);
}

void AboutWindow::setLinkHover(QLabel* link, bool hover) {
    setTextColor(link, hover ? Blue : Navy);
    QFont font = link->font();
    font.setUnderline(hover);
    link->setFont(font);
}

void AboutWindow::showEvent(QShowEvent* event) {
    m_dragging = false;
    m_dragMoved = false;
    m_dragStart = {};
    QString title = QGuiApplication::applicationDisplayName();
    // The application's name is read at show time, so a name set after construction still appears.
    titleLabel->setText(title.isEmpty() ? QStringLiteral("Crayonix") : title);
    setMask(outlineMask());
    QDialog::showEvent(event);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label) return QDialog::eventFilter(watched, event);
    const bool isLink = label == homepageLink || label == mailLink;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        // The press is consumed without starting a drag, so the close button cannot move the
        // window; the release does the closing.
        if (label == closeButton) return true;
        m_dragging = true;
        m_dragMoved = false;
        m_dragStart = me->position().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (!m_dragging) break;
        // The position is relative to the label, which travels with the window. Pressed at (10, 5)
        // and now at (14, 5), the window moves 4 right, which puts the pointer back at (10, 5) in
        // the label; m_dragStart therefore stays unchanged.
        const QPoint delta = me->position().toPoint() - m_dragStart;
        if (!delta.isNull()) {
            move(pos() + delta);
            // Stays set until the next press, so dragging a link away and back does not count as a
            // click.
            m_dragMoved = true;
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        const bool inside = label->rect().contains(me->position().toPoint());
        if (label == closeButton) {
            if (inside && me->button() == Qt::LeftButton) actClose->trigger();
            return true;
        }
        // Must be worked out before m_dragging is cleared on the next line.
        const bool clicked = m_dragging && !m_dragMoved && inside;
        m_dragging = false;
        // A drag that started on a link moves the window without opening the link.
        if (isLink && clicked && me->button() == Qt::LeftButton && m_openUrl) {
            if (label == homepageLink) m_openUrl(QUrl(QString::fromLatin1(maker::WebAddress)));
            if (label == mailLink)
                m_openUrl(QUrl(QStringLiteral("mailto:") + QLatin1String(maker::MailAddress)));
        }
        return true;
    }
    case QEvent::Enter:
        if (isLink) setLinkHover(label, true);
        break;
    case QEvent::Leave:
        if (isLink) setLinkHover(label, false);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void About(const QString& version, const QString& year, QWidget* parent,
           const std::function<void(AboutWindow&)>& beforeShow) {
    auto window = std::make_unique<AboutWindow>(parent);
    window->prepare(version, year);
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // On a 1920 by 1080 area at the origin, the centre (959, 539) minus the window's own (249,
    // 124) puts the top left corner at (710, 415).
    if (screen) window->move(screen->availableGeometry().center() - window->rect().center());
    if (beforeShow) beforeShow(*window);
    window->exec();
}

} // namespace crayonix
