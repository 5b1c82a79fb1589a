// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_WIN
#include <QSaveFile>
#else
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace testek::view {

namespace {

QString notRegular()
{
    return QStringLiteral("nem közönséges fájl (mappa, eszköz vagy csővezeték), nem írom felül");
}

} // namespace

#ifdef Q_OS_WIN

EndingSignalsHeld::EndingSignalsHeld() {}
EndingSignalsHeld::~EndingSignalsHeld() {}

QString unwritableReason(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return notRegular();
    if (!info.absoluteDir().exists())
        return QStringLiteral("nincs ilyen mappa: %1").arg(QDir::toNativeSeparators(info.absolutePath()));
    return {};
}

QString replaceFile(const QString& path, const QByteArray& bytes)
{
    if (const QString reason = unwritableReason(path); !reason.isEmpty())
        return reason;
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    // commit() flushes, and renames only a file whose every write went in.
    if (!file.commit())
        return file.errorString();
    return {};
}

#else

namespace {

QString systemError(const char* what, int error)
{
    return QStringLiteral("%1: %2").arg(QString::fromUtf8(what), QString::fromLocal8Bit(std::strerror(error)));
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

// The target as the writer means it: a symbolic link to a file is followed,
// so that the link stays and its file is replaced.
struct Target {
    QByteArray folder;
    QByteArray name;
    bool exists = false;
    struct stat status {};
    QString error;
};

Target resolve(const QString& path)
{
    Target target;
    QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::stat(native.constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            target.error = notRegular();
            return target;
        }
        target.exists = true;
        target.status = status;
        native = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    } else if (errno != ENOENT) {
        target.error = systemError("nem érhető el", errno);
        return target;
    } else if (::lstat(native.constData(), &status) == 0) {
        target.error = QStringLiteral("egy sehova sem mutató szimbolikus hivatkozás");
        return target;
    }
    const qsizetype slash = native.lastIndexOf('/');
    target.folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : native.left(slash);
    target.name = native.mid(slash + 1);
    if (target.name.isEmpty() || target.name == "." || target.name == "..") {
        target.error = notRegular();
        return target;
    }
    struct stat folder {};
    if (::stat(target.folder.constData(), &folder) != 0)
        target.error = systemError("a mappája nem érhető el", errno);
    else if (!S_ISDIR(folder.st_mode))
        target.error = QStringLiteral("a mappája nem mappa");
    else if (::access(target.folder.constData(), W_OK | X_OK) != 0)
        target.error = systemError("a mappájába nem írhatok", errno);
    return target;
}

bool writeAll(int fd, const QByteArray& bytes, QString& error)
{
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = systemError("írási hiba", written < 0 ? errno : ENOSPC);
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

// The name of a temporary file beside the target that no other file has.
QByteArray temporaryName(const QByteArray& name)
{
    return '.' + name + ".testek-" + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
}

// The permissions and owner of the file it replaces, or a new file's.
bool takeOverMode(int fd, const Target& target, QString& error)
{
    if (!target.exists)
        return true;
    mode_t mode = target.status.st_mode & 07777;
    if (::fchown(fd, target.status.st_uid, target.status.st_gid) != 0) {
        // Another user's file: the new one is the writer's, in the old group
        // where the writer belongs to it; a set-id bit for a new owner would
        // be a privilege the old file never gave.
        if (::fchown(fd, uid_t(-1), target.status.st_gid) != 0)
            mode &= ~mode_t(S_ISGID);
        mode &= ~mode_t(S_ISUID);
    }
    if (::fchmod(fd, mode) != 0) {
        error = systemError("a jogosultságok nem állíthatók be", errno);
        return false;
    }
    return true;
}

// A kill can still fall between a temporary name and the rename: such a
// file, named for this target as only this writer names files, is removed
// once the target is in place.
void removeLeftovers(const Target& target)
{
    const QDir folder(QFile::decodeName(target.folder));
    const QString pattern = u'.' + QFile::decodeName(target.name) + QStringLiteral(".testek-*.tmp");
    for (const QString& name : folder.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(folder.filePath(name));
}

// Removes the temporary file a failed write leaves, if it has a name.
void removeTemporary(int folder, const QByteArray& named)
{
    if (!named.isEmpty())
        ::unlinkat(folder, named.constData(), 0);
}

// The file to write in the target's folder: an unnamed one where the file
// system has them, so that a kill before it is put in place leaves nothing
// at all, else one under a temporary name (`named`).
QString createFile(int folder, const Target& target, Descriptor& file, QByteArray& named)
{
    file.fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (file.fd >= 0)
        return {};
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return systemError("nem hozható létre", errno);
    named = temporaryName(target.name);
    file.fd = ::openat(folder, named.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (file.fd < 0)
        return systemError("nem hozható létre", errno);
    return {};
}

// The bytes written and on the disk, with the mode of the file they replace.
QString writeContents(int fd, const Target& target, const QByteArray& bytes)
{
    QString error;
    if (!takeOverMode(fd, target, error) || !writeAll(fd, bytes, error))
        return error;
    if (::fsync(fd) != 0)
        return systemError("nem került lemezre", errno);
    return {};
}

// Gives the written file the target's name, with the ending signals held
// so that no kill falls between the steps. A new file takes its name at
// once (`linked`: it is in place, the folder synced); one that replaces
// another takes a temporary name first, for the rename.
QString putInPlace(int folder, const Target& target, int fd, QByteArray& named, bool& linked)
{
    const EndingSignalsHeld held;
    if (named.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        if (!target.exists
            && ::linkat(AT_FDCWD, self.constData(), folder, target.name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            linked = true;
            removeLeftovers(target);
            return ::fsync(folder) == 0 || errno == EINVAL ? QString()
                                                           : systemError("a mappa nem került lemezre", errno);
        }
        named = temporaryName(target.name);
        if (::linkat(AT_FDCWD, self.constData(), folder, named.constData(), AT_SYMLINK_FOLLOW) != 0)
            return systemError("nem kaphat nevet", errno);
    }
    if (::renameat(folder, named.constData(), folder, target.name.constData()) != 0) {
        const QString error = systemError("nem tehető a helyére", errno);
        removeTemporary(folder, named);
        return error;
    }
    return {};
}

} // namespace

EndingSignalsHeld::EndingSignalsHeld()
{
    static_assert(sizeof(sigset_t) <= sizeof(m_previous));
    sigset_t held;
    sigemptyset(&held);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, reinterpret_cast<sigset_t*>(m_previous));
}

EndingSignalsHeld::~EndingSignalsHeld()
{
    pthread_sigmask(SIG_SETMASK, reinterpret_cast<const sigset_t*>(m_previous), nullptr);
}

QString unwritableReason(const QString& path)
{
    return resolve(path).error;
}

QString replaceFile(const QString& path, const QByteArray& bytes)
{
    const Target target = resolve(path);
    if (!target.error.isEmpty())
        return target.error;
    const Descriptor folder(::open(target.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd < 0)
        return systemError("a mappa nem nyitható meg", errno);
    QByteArray named;
    Descriptor file(-1);
    if (const QString error = createFile(folder.fd, target, file, named); !error.isEmpty())
        return error;
    if (const QString error = writeContents(file.fd, target, bytes); !error.isEmpty()) {
        removeTemporary(folder.fd, named);
        return error;
    }
    bool linked = false;
    if (const QString error = putInPlace(folder.fd, target, file.fd, named, linked); !error.isEmpty() || linked)
        return error;
    removeLeftovers(target);
    if (::fsync(folder.fd) != 0 && errno != EINVAL)
        return systemError("a mappa nem került lemezre", errno);
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0)
        return systemError("lezárási hiba", errno);
    return {};
}

#endif

} // namespace testek::view
