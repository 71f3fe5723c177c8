#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QWidget;

namespace crayonix {

/// Lets a window take files dropped on it (FormDropFiles) without a change to its class:
/// the window accepts drags that carry local files and gets their paths in drop order.
class FileDropFilter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QStringList& fileNames)>;
    FileDropFilter(QWidget* window, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
};

} // namespace crayonix
