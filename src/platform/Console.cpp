#include "platform/Console.h"

#include <QProcess>
#include <QSocketNotifier>

#include <atomic>
#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif
#include <unistd.h>
#endif

namespace Platform {

namespace {

// Written from a signal handler (or Windows' console thread), so lock-free and nothing else.
std::atomic<int> g_requests{0};
StopRequests* g_instance = nullptr;

#ifndef Q_OS_WIN
// The self-pipe: the handler writes one byte, the event loop reads it.
int g_pipe[2] = {-1, -1};
struct sigaction g_oldInterrupt;
struct sigaction g_oldTerminate;

extern "C" void OnStopSignal(int signal)
{
    const int saved = errno;
    g_requests.fetch_add(1);
    const char byte = static_cast<char>(signal);
    if (g_pipe[1] >= 0) {
        // A full pipe already holds enough wake-ups.
        const ssize_t written = ::write(g_pipe[1], &byte, 1);
        static_cast<void>(written);
    }
    errno = saved;
}
#else
BOOL WINAPI OnConsoleEvent(DWORD type)
{
    switch (type) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
        g_requests.fetch_add(1);
        // This runs on a thread of its own; the object hears of it through its event loop.
        if (StopRequests* instance = g_instance)
            QMetaObject::invokeMethod(instance, "Requested", Qt::QueuedConnection,
                                      Q_ARG(int, g_requests.load()));
        return TRUE;
    default:
        return FALSE;
    }
}
#endif

} // namespace

bool IsTerminal(StandardStream stream)
{
    FILE* file = stream == StandardStream::Output ? stdout : stderr;
#ifdef Q_OS_WIN
    return _isatty(_fileno(file)) != 0;
#else
    return ::isatty(::fileno(file)) != 0;
#endif
}

Utf8Console::Utf8Console()
{
#ifdef Q_OS_WIN
    m_oldCodePage = GetConsoleOutputCP();
    if (m_oldCodePage == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8))
        m_oldCodePage = 0;
#endif
}

Utf8Console::~Utf8Console()
{
#ifdef Q_OS_WIN
    if (m_oldCodePage != 0)
        SetConsoleOutputCP(m_oldCodePage);
#endif
}

void StartInOwnProcessGroup(QProcess& process)
{
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments* arguments) { arguments->flags |= CREATE_NEW_PROCESS_GROUP; });
#else
    // Runs in the child between fork and exec, where only async-signal-safe calls belong.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
}

void StartAsDependentChild(QProcess& process, bool ownProcessGroup)
{
#if defined(Q_OS_LINUX)
    const pid_t parent = ::getpid();
    // Runs in the child between fork and exec, where only async-signal-safe calls belong.
    process.setChildProcessModifier([parent, ownProcessGroup] {
        // The stop signals were held when the child was made (HeldStopSignals): one sent to the
        // group meanwhile was for Pelaro, which still gets its own; the child drops its copy and
        // goes on with the usual handling, as the program it becomes expects.
        struct sigaction plain
        {
        };
        plain.sa_handler = SIG_IGN;
        ::sigaction(SIGINT, &plain, nullptr);
        ::sigaction(SIGTERM, &plain, nullptr);
        plain.sa_handler = SIG_DFL;
        ::sigaction(SIGINT, &plain, nullptr);
        ::sigaction(SIGTERM, &plain, nullptr);
        sigset_t stops;
        ::sigemptyset(&stops);
        ::sigaddset(&stops, SIGINT);
        ::sigaddset(&stops, SIGTERM);
        ::sigprocmask(SIG_UNBLOCK, &stops, nullptr);
        if (ownProcessGroup)
            ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died before the line above: then nobody is left to wait for.
        if (::getppid() != parent)
            ::_exit(127);
    });
#else
    if (ownProcessGroup)
        StartInOwnProcessGroup(process);
#endif
}

void EndChildrenWithThisProgram()
{
#ifdef Q_OS_WIN
    // The one handle to the job is this program's and is never closed by it: the system closes
    // it when the program ends, however it ends, and closing the last handle ends every process
    // in the job. A program already in a job that allows no other (before Windows 8) stays as
    // it is.
    static const bool tied = [] {
        HANDLE job = CreateJobObjectW(nullptr, nullptr);
        if (!job)
            return false;
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof(limits)) ||
            !AssignProcessToJobObject(job, GetCurrentProcess())) {
            CloseHandle(job);
            return false;
        }
        return true;
    }();
    Q_UNUSED(tied);
#endif
}

HeldStopSignals::HeldStopSignals()
{
#ifdef Q_OS_LINUX
    sigset_t stops;
    ::sigemptyset(&stops);
    ::sigaddset(&stops, SIGINT);
    ::sigaddset(&stops, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &stops, &m_old);
#endif
}

HeldStopSignals::~HeldStopSignals()
{
#ifdef Q_OS_LINUX
    ::pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
#endif
}

StopRequests::StopRequests(QObject* parent) : QObject(parent)
{
    if (g_instance)
        return;
    g_requests.store(0);
#ifdef Q_OS_WIN
    m_listening = SetConsoleCtrlHandler(OnConsoleEvent, TRUE) != 0;
    if (m_listening)
        g_instance = this;
#else
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
        return;
    // From here on this object owns the handlers and the pipe, and gives them back when it goes.
    g_instance = this;
    for (int fd : g_pipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopRequests::Deliver);
    struct sigaction action
    {
    };
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on, so a signal is only ever seen through the pipe.
    action.sa_flags = SA_RESTART;
    const bool interrupt = ::sigaction(SIGINT, &action, &g_oldInterrupt) == 0;
    const bool terminate = ::sigaction(SIGTERM, &action, &g_oldTerminate) == 0;
    m_listening = interrupt && terminate;
#endif
}

StopRequests::~StopRequests()
{
    if (g_instance != this)
        return;
#ifdef Q_OS_WIN
    SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
#else
    ::sigaction(SIGINT, &g_oldInterrupt, nullptr);
    ::sigaction(SIGTERM, &g_oldTerminate, nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    for (int& fd : g_pipe) {
        ::close(fd);
        fd = -1;
    }
#endif
    g_instance = nullptr;
}

int StopRequests::Count() const
{
    return g_requests.load();
}

void StopRequests::Deliver()
{
#ifndef Q_OS_WIN
    char buffer[64];
    while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {
    }
#endif
    emit Requested(g_requests.load());
}

} // namespace Platform
