#pragma once

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <csignal>
#endif

// What a console program needs from the system: whether its output goes to a terminal, the
// stop requests (Ctrl-C, SIGINT, SIGTERM) as a Qt signal, and child programs that a Ctrl-C at
// the terminal does not reach.

#include <QObject>

class QProcess;
class QSocketNotifier;

namespace Platform {

enum class StandardStream
{
    Output,
    Error,
};

// True when the stream goes to a terminal (not to a file or a pipe), where a progress line can
// be redrawn in place.
bool IsTerminal(StandardStream stream);

// While it lives, the console shows text written as UTF-8, which is what Pelaro's console
// programs write on every system: a Windows console otherwise reads bytes in its own code page
// and shows "Zoë" as "ZoÃ«". The console's code page comes back when it goes, for the programs
// run after this one in the same window. Nothing to do elsewhere.
class Utf8Console
{
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    // Only Windows has a console code page to put back.
    [[maybe_unused]] unsigned m_oldCodePage = 0;
};

// Makes process start in a process group of its own (POSIX), or a console process group of its
// own with Ctrl-C switched off (Windows): a Ctrl-C typed at the terminal then reaches only this
// program and not the child, which may be in the middle of writing a file.
void StartInOwnProcessGroup(QProcess& process);

// Makes process end when this program ends, however it ends (on Linux the child gets SIGKILL
// when its parent dies, even by SIGKILL): a helper left running would go on writing files for a
// program that is no longer there to move them into place. With ownProcessGroup, also what
// StartInOwnProcessGroup does. Elsewhere the same as StartInOwnProcessGroup, or nothing.
void StartAsDependentChild(QProcess& process, bool ownProcessGroup);

// Puts this program, and so every program it starts from now on, into a Windows job that the
// system ends with it: killed by Task Manager or TerminateProcess, it takes the ExifTool it was
// running (and ExifTool's Perl) along, instead of leaving them to write files for nobody. Only
// for a program whose every child is its own helper: a web page or folder it opened would be
// closed with it too. Nothing to do elsewhere (StartAsDependentChild covers Linux).
void EndChildrenWithThisProgram();

// Holds back SIGINT and SIGTERM on this thread while it lives (a child started meanwhile is
// given them back as a plain program has them); what arrives meanwhile is handled afterwards.
// Between fork and exec a child still runs this program's handlers, in this program's process
// group: a Ctrl-C there would run the stop handler in the half-made child. Linux only, where
// the child is given them back (StartAsDependentChild).
class HeldStopSignals
{
public:
    HeldStopSignals();
    ~HeldStopSignals();
    HeldStopSignals(const HeldStopSignals&) = delete;
    HeldStopSignals& operator=(const HeldStopSignals&) = delete;

private:
#ifdef Q_OS_LINUX
    sigset_t m_old;
#endif
};

// Turns the requests to stop this program (SIGINT and SIGTERM; on Windows the console's Ctrl-C,
// Ctrl-Break and close events) into the Qt signal Requested, sent from the event loop, instead
// of ending the program at once. One object at a time; the usual handling comes back when it
// goes.
class StopRequests : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(StopRequests)

public:
    explicit StopRequests(QObject* parent = nullptr);
    ~StopRequests() override;

    // True when the requests are caught (false when another object catches them already or
    // the system refused).
    bool IsListening() const { return m_listening; }
    // How many requests came since this object was made, also those not yet delivered by the
    // event loop.
    int Count() const;

signals:
    // A request came; count says how many have come so far.
    void Requested(int count);

private:
    void Deliver();

    QSocketNotifier* m_notifier = nullptr;
    bool m_listening = false;
};

} // namespace Platform
