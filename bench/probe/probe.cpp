// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// Preloaded into a program under measurement, so that the program itself reads no
// option and carries no hook: it reports, on the descriptor named by
// QUENCHWICK_PROBE_FD, when the first window was painted (on the monotonic clock, and
// the processor time used until then) and how many mouse releases the program has handled.
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <unistd.h>

namespace {

void report(const QByteArray &line)
{
    static const int fd = [] {
        bool ok = false;
        const int value = qEnvironmentVariableIntValue("QUENCHWICK_PROBE_FD", &ok);
        return ok ? value : -1;
    }();
    if (fd < 0)
        return;
    const QByteArray text = line + '\n';
    // One write per line keeps lines whole on the pipe.
    [[maybe_unused]] const ssize_t written = ::write(fd, text.constData(), size_t(text.size()));
}

// Qt's monotonic clock, the one the measuring process reads as well.
QByteArray monotonicNanoseconds()
{
    return QByteArray::number(QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs());
}

QByteArray processorNanoseconds()
{
    return QByteArray::number(qint64(std::clock()) * (1'000'000'000 / CLOCKS_PER_SEC));
}

class Probe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->isWindow()) {
                m_painted = true;
                // The window's children paint and the frame is flushed before the loop
                // comes back to timers.
                QTimer::singleShot(0, this, [widget] {
                    // The processor time, all threads together, is less shaken by a busy machine.
                    report("painted " + monotonicNanoseconds() + ' ' + processorNanoseconds() + ' '
                           + QByteArray::number(widget->winId()));
                });
            }
        }
        // A window receives each release from the system once, before it goes to a widget.
        if (event->type() == QEvent::MouseButtonRelease && watched->isWindowType()) {
            ++m_releases;
            QTimer::singleShot(0, this, [count = m_releases] { report("released " + QByteArray::number(count)); });
        }
        return false;
    }

private:
    bool m_painted = false;
    int m_releases = 0;
};

void installProbe()
{
    qApp->installEventFilter(new Probe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
