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
constexpr int Navy = 0x800000; // $BBGGRR
constexpr int Blue = 0xFF0000;

void setTextColor(QLabel* label, int color) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, toQColor(color));
    label->setPalette(pal);
}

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
    const QString bits = QT_POINTER_SIZE == 8 ? QStringLiteral("64-bit") : QStringLiteral("32-bit");
    return TfrmAbout::tr("for %1 %2", "operating system, 64-bit or 32-bit").arg(os, bits);
}

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFixedSize(W, H);
    setWindowOpacity(Opacity / 255.0);
    setModal(true);
    m_openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); }; // failure: nothing

    imgBackground = new QLabel(this);
    imgBackground->setGeometry(0, 0, W, H);
    imgBackground->setScaledContents(true);
    imgBackground->setPixmap(pictures::smallPicture(pictures::Small::AboutBackground));

    lblAppTitle = textLabel(this, {59, 21, 416, 29}, Qt::AlignRight | Qt::AlignBottom);
    QFont titleFont = lblAppTitle->font();
    titleFont.setPixelSize(21);
    lblAppTitle->setFont(titleFont);

    lblVersion = textLabel(this, {275, 54, 200, 16}, Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(lblVersion, Navy);
    QFont bold = lblVersion->font();
    bold.setBold(true);
    lblVersion->setFont(bold);

    lblOS = textLabel(this, {275, 75, 200, 16}, Qt::AlignRight | Qt::AlignVCenter);
    lblOS->setText(platformLine());
    lblOwner = textLabel(this, {275, 96, 200, 16}, Qt::AlignRight | Qt::AlignVCenter);

    lblBrowse1 = textLabel(this, {}, Qt::AlignRight | Qt::AlignVCenter);
    lblBrowse1->setText(QString::fromLatin1(maker::WebAddress));
    lblMail = textLabel(this, {}, Qt::AlignRight | Qt::AlignVCenter);
    lblMail->setText(QString::fromLatin1(maker::MailAddress));
    for (QLabel* link : {lblBrowse1, lblMail}) {
        link->setCursor(Qt::PointingHandCursor);
        setLinkHover(link, false);
    }
    placeLink(lblBrowse1, 178);
    placeLink(lblMail, 197);

    imgClose = new QLabel(this);
    imgClose->setGeometry(476, 8, 16, 16);
    imgClose->setPixmap(pictures::smallPicture(pictures::Small::AboutClose));
    imgClose->setScaledContents(true);
    imgClose->setCursor(Qt::PointingHandCursor);
    imgClose->installEventFilter(this);

    actClose = new QAction(QStringLiteral("X"), this);
    actClose->setToolTip(tr("Close"));
    actClose->setShortcut(QKeySequence(Qt::Key_Escape));
    actClose->setShortcutContext(Qt::WindowShortcut);
    connect(actClose, &QAction::triggered, this, &QDialog::close);
    addAction(actClose);

    // The window can be dragged by its background and by any text on it.
    for (QLabel* label :
         {imgBackground, lblAppTitle, lblVersion, lblOS, lblOwner, lblBrowse1, lblMail})
        label->installEventFilter(this);
}

QBitmap TfrmAbout::outlineMask() {
    const int r = H / 8;
    QBitmap mask(W, H);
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

void TfrmAbout::prepare(const QString& version, const QString& year) {
    lblVersion->setVisible(!version.isEmpty());
    lblVersion->setText(tr("version %1").arg(version));
    lblOwner->setVisible(!year.isEmpty());
    lblOwner->setText(tr("Copyright %1 %2", "year, maker").arg(year, QLatin1String(maker::Name)));
    lblOS->setText(platformLine());
    imgClose->show();
}

void TfrmAbout::placeLink(QLabel* link, int top) {
    link->adjustSize();
    link->move(440 - link->width(), top);
}

void TfrmAbout::setLinkHover(QLabel* link, bool hover) {
    setTextColor(link, hover ? Blue : Navy);
    QFont font = link->font();
    font.setUnderline(hover);
    link->setFont(font);
}

void TfrmAbout::showEvent(QShowEvent* event) {
    m_dragging = false;
    m_dragMoved = false;
    m_dragStart = {};
    QString title = QGuiApplication::applicationDisplayName();
    lblAppTitle->setText(title.isEmpty() ? QStringLiteral("Crayonix") : title);
    setMask(outlineMask());
    QDialog::showEvent(event);
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label) return QDialog::eventFilter(watched, event);
    const bool isLink = label == lblBrowse1 || label == lblMail;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (label == imgClose) return true;
        m_dragging = true;
        m_dragMoved = false;
        m_dragStart = me->position().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (!m_dragging) break;
        const QPoint delta = me->position().toPoint() - m_dragStart;
        if (!delta.isNull()) {
            move(pos() + delta);
            m_dragMoved = true;
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        const bool inside = label->rect().contains(me->position().toPoint());
        if (label == imgClose) {
            if (inside && me->button() == Qt::LeftButton) actClose->trigger();
            return true;
        }
        const bool clicked = m_dragging && !m_dragMoved && inside;
        m_dragging = false;
        // A drag that started on a link moves the window without opening the link.
        if (isLink && clicked && me->button() == Qt::LeftButton && m_openUrl) {
            if (label == lblBrowse1) m_openUrl(QUrl(QString::fromLatin1(maker::WebAddress)));
            if (label == lblMail)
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
           const std::function<void(TfrmAbout&)>& beforeShow) {
    auto window = std::make_unique<TfrmAbout>(parent);
    window->prepare(version, year);
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) window->move(screen->availableGeometry().center() - window->rect().center());
    if (beforeShow) beforeShow(*window);
    window->exec();
}

} // namespace crayonix
