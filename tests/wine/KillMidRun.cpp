// Kills pelaro-cli.exe in the middle of a run, as Task Manager's "End task" or a script's
// TerminateProcess does, and reports whether the ExifTool processes it had started (and any
// Perl one of them started) ended with it. They are frozen first, so none of them can end on
// its own when its input closes: only the system ending them counts.
//   helper_KillMidRun PELARO-CLI.exe ARGUMENTS...
// Exit 0: every child ended; 1: some outlived pelaro-cli (they are ended here); 2: the test
// could not be set up.
#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Child
{
    DWORD id;
    std::wstring name;
    HANDLE handle;
};

std::wstring Quoted(const std::wstring& argument)
{
    std::wstring quoted = L"\"";
    for (wchar_t c : argument) {
        if (c == L'"')
            quoted += L'\\';
        quoted += c;
    }
    return quoted + L"\"";
}

// Every process whose chain of parents leads to root, with its name.
std::map<DWORD, std::wstring> Descendants(DWORD root)
{
    std::map<DWORD, DWORD> parents;
    std::map<DWORD, std::wstring> names;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return {};
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        parents[entry.th32ProcessID] = entry.th32ParentProcessID;
        names[entry.th32ProcessID] = entry.szExeFile;
    }
    CloseHandle(snapshot);
    std::map<DWORD, std::wstring> found;
    std::set<DWORD> tree{root};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [id, parent] : parents) {
            if (id != root && tree.count(parent) && !tree.count(id)) {
                tree.insert(id);
                found[id] = names[id];
                grew = true;
            }
        }
    }
    return found;
}

// Freezes every thread of the process, so it does nothing more until somebody ends it.
void Freeze(DWORD process)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != process)
            continue;
        if (HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID)) {
            SuspendThread(thread);
            CloseHandle(thread);
        }
    }
    CloseHandle(snapshot);
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc < 2)
        return 2;
    std::wstring commandLine = Quoted(argv[1]);
    for (int i = 2; i < argc; ++i)
        commandLine += L" " + Quoted(argv[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION cli{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &cli)) {
        std::fprintf(stderr, "could not start pelaro-cli.exe (error %lu)\n", GetLastError());
        return 2;
    }
    CloseHandle(cli.hThread);

    // Mid-run: ExifTool is running for pelaro-cli. Only ExifTool's processes count; the console
    // hosts the system gives them are the system's business.
    std::map<DWORD, std::wstring> running;
    for (int i = 0; i < 1200; ++i) {
        running.clear();
        for (const auto& [id, name] : Descendants(cli.dwProcessId)) {
            if (_wcsicmp(name.c_str(), L"exiftool.exe") == 0 || _wcsicmp(name.c_str(), L"perl.exe") == 0)
                running[id] = name;
        }
        if (!running.empty() || WaitForSingleObject(cli.hProcess, 100) == WAIT_OBJECT_0)
            break;
    }
    if (running.empty() || WaitForSingleObject(cli.hProcess, 0) == WAIT_OBJECT_0) {
        std::fprintf(stderr, "pelaro-cli.exe started no ExifTool, or ended first\n");
        TerminateProcess(cli.hProcess, 9);
        return 2;
    }
    std::vector<Child> children;
    for (const auto& [id, name] : running) {
        HANDLE handle = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id);
        if (!handle)
            continue;
        Freeze(id);
        children.push_back({id, name, handle});
        std::fwprintf(stdout, L"child %lu: %ls\n", id, name.c_str());
    }
    if (children.empty()) {
        std::fprintf(stderr, "could not open pelaro-cli.exe's children\n");
        TerminateProcess(cli.hProcess, 9);
        return 2;
    }

    TerminateProcess(cli.hProcess, 9);
    WaitForSingleObject(cli.hProcess, INFINITE);
    CloseHandle(cli.hProcess);

    // A generous bound: the system ends them at once, or never.
    std::vector<HANDLE> handles;
    for (const Child& child : children)
        handles.push_back(child.handle);
    WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), TRUE, 60000);
    int left = 0;
    for (const Child& child : children) {
        if (WaitForSingleObject(child.handle, 0) != WAIT_OBJECT_0) {
            std::fwprintf(stdout, L"still running after pelaro-cli.exe was killed: %ls (%lu)\n",
                          child.name.c_str(), child.id);
            TerminateProcess(child.handle, 9);
            ++left;
        }
        CloseHandle(child.handle);
    }
    std::fflush(stdout);
    return left == 0 ? 0 : 1;
}
