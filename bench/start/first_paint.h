#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// Prints "name ms" lines, ms since main began, for the start-up benchmark to read; quits once
// the window's first paint is done (the turn after its paint event: its children painted and
// the picture handed to the screen).
class FirstPaint : public QObject {
public:
    FirstPaint() { m_clock.start(); }
    void step(const char* name) {
        std::printf("%s %.3f\n", name, double(m_clock.nsecsElapsed()) / 1e6);
        std::fflush(stdout);
    }
    void watch(QWidget* window) {
        m_window = window;
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window itself or any widget in it: a main window is covered by its children.
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == m_window &&
            !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [this] {
                step("painted");
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QElapsedTimer m_clock;
    QWidget* m_window = nullptr;
    bool m_painted = false;
};
