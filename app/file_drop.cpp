/*
 * Watches a window's drag and drop events and hands the local files in them to a handler. A drag
 * is accepted when it carries at least one local file; other URLs in it are skipped. The handler
 * runs from the event loop after the drop event has returned.
 */
#include "app/file_drop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace crayonix {

namespace {

QStringList localFiles(const QMimeData* data) {
    QStringList names;
    if (!data || !data->hasUrls()) return names;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) names << url.toLocalFile();
    return names;
}

} // namespace

FileDropFilter::FileDropFilter(QWidget* window, Handler handler)
    : QObject(window), m_handler(std::move(handler)) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Drag enter and move events both derive from QDropEvent, so one cast serves the two
        // cases.
        auto* drag = static_cast<QDropEvent*>(event);
        if (localFiles(drag->mimeData()).isEmpty()) return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList names = localFiles(drop->mimeData());
        if (names.isEmpty()) return false;
        drop->acceptProposedAction();
        // The save question must not run inside the drop: the dragging program would wait.
        QTimer::singleShot(0, this, [this, names] { m_handler(names); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace crayonix
