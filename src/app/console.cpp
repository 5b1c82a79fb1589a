// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

#include <QByteArray>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace testek {

#ifdef Q_OS_WIN

void openClosedStandardStreams() {}

// The program is a Windows GUI program: started from a console it has no
// standard handles of its own, so it writes to its parent's console.
bool printText(std::FILE* stream, const QString& text)
{
    const DWORD which = stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        // No console and no redirection: nowhere to be read, so nothing lost.
        if (!AttachConsole(ATTACH_PARENT_PROCESS))
            return true;
        handle = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return true;
    }
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(handle, &mode))
        return WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr)
               && written == DWORD(text.size());
    const QByteArray bytes = text.toUtf8();
    return WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr)
           && written == DWORD(bytes.size());
}

#else

void openClosedStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free descriptor, which is this one.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened != fd && opened >= 0)
            ::close(opened);
    }
    // A reader that went away is a failed write, told by write()'s error,
    // not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
}

bool printText(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

#endif

bool printLine(std::FILE* stream, const QString& line)
{
    return printText(stream, line + u'\n');
}

} // namespace testek
