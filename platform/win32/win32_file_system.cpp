#include "platform/file_system.h"

#include <chrono>
#include <string>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <QDir>
#include <QFileInfo>

#include "platform/win32/win32_error_text.h"

namespace lumivik::file_system {

namespace {

// How long a file another program holds open is asked for again, and how often: an editor or a
// virus scanner that has it open lets go within a moment.
constexpr auto Patience = std::chrono::milliseconds(400);
constexpr auto Retry = std::chrono::milliseconds(20);

std::wstring Native(const QString& fileName) {
    return QDir::toNativeSeparators(fileName).toStdWString();
}

// A handle closed with its scope.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (Valid())
            CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

bool Missing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool HeldElsewhere(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
           error == ERROR_LOCK_VIOLATION;
}

std::int64_t Nanoseconds(const FILETIME& time) {
    const std::uint64_t ticks = (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    return static_cast<std::int64_t>(ticks) * 100;
}

} // namespace

// Where QSettings keeps a user's INI files on Windows: the roaming application data.
QString UserSettingsFolder() {
    wchar_t* path = nullptr;
    QString folder;
    if (SUCCEEDED(
            SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

// Windows has no FIFOs among files: whatever is a disk file can be opened without waiting. The
// file is opened so that others may go on reading, writing and replacing it meanwhile.
ExaminedFile Examine(const QString& fileName, qint64 largest) {
    const std::wstring name = Native(fileName);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return Missing(error) ? ExaminedFile{}
                              : ExaminedFile{ExaminedFile::Unreadable, {}, 0, ErrorText(error)};
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return {ExaminedFile::NotRegular, {}, 0, QStringLiteral("it is a folder")};
    const Handle file(CreateFileW(name.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        const DWORD error = GetLastError();
        return Missing(error) ? ExaminedFile{}
                              : ExaminedFile{ExaminedFile::Unreadable, {}, 0, ErrorText(error)};
    }
    if (GetFileType(file.Get()) != FILE_TYPE_DISK)
        return {ExaminedFile::NotRegular, {}, 0, QStringLiteral("it is not a regular file")};
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size))
        return {ExaminedFile::Unreadable, {}, 0, LastErrorText()};
    if (size.QuadPart > largest)
        return {ExaminedFile::TooLarge, {}, 0, {}};
    ExaminedFile examined{ExaminedFile::Regular, {}, 0, {}};
    examined.content.resize(static_cast<qsizetype>(largest + 1));
    qint64 read = 0;
    for (;;) {
        DWORD got = 0;
        const auto wanted = static_cast<DWORD>(examined.content.size() - read);
        if (!ReadFile(file.Get(), examined.content.data() + read, wanted, &got, nullptr))
            return {ExaminedFile::Unreadable, {}, 0, LastErrorText()};
        if (got == 0)
            break;
        read += got;
        if (read > largest)
            return {ExaminedFile::TooLarge, {}, 0, {}};
    }
    examined.content.resize(static_cast<qsizetype>(read));
    return examined;
}

FileIdentity IdentityOf(const QString& fileName) {
    const Handle file(CreateFileW(Native(fileName).c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.Valid() || !GetFileInformationByHandle(file.Get(), &info))
        return {};
    return {
        true, info.dwVolumeSerialNumber,
        (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
        static_cast<std::int64_t>((std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow),
        Nanoseconds(info.ftLastWriteTime)};
}

// Symbolic links and junctions, which Qt reads on Windows too; a shortcut (.lnk) is a file of
// its own here, as Windows itself treats it.
QString TargetOf(const QString& fileName) {
    // As many links as Windows follows in one path.
    constexpr int MostLinks = 63;
    QString name = QFileInfo(fileName).absoluteFilePath();
    for (int links = 0; links < MostLinks; ++links) {
        const QFileInfo info(name);
        if (!info.isSymbolicLink() && !info.isJunction())
            return name;
        const QString next = info.symLinkTarget();
        if (next.isEmpty())
            return name;
        name = next;
    }
    return fileName;
}

// The room free for this user, after quotas.
QString MissingRoom(const QString& folder, qint64 bytes) {
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(Native(folder).c_str(), &available, nullptr, nullptr)) {
        const DWORD error = GetLastError();
        return Missing(error) ? QStringLiteral("the folder %1 does not exist").arg(folder)
                              : ErrorText(error);
    }
    if (available.QuadPart < static_cast<std::uint64_t>(bytes))
        return ErrorText(ERROR_DISK_FULL);
    return {};
}

// A cluster: the disk's unit of room.
qint64 BlockSize(const QString& folder) {
    wchar_t volume[MAX_PATH + 1] = {};
    DWORD sectorsPerCluster = 0;
    DWORD bytesPerSector = 0;
    DWORD freeClusters = 0;
    DWORD clusters = 0;
    if (GetVolumePathNameW(Native(folder).c_str(), volume, MAX_PATH + 1) &&
        GetDiskFreeSpaceW(volume, &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters) &&
        sectorsPerCluster > 0 && bytesPerSector > 0)
        return qint64{sectorsPerCluster} * bytesPerSector;
    return 4096;
}

QString NotWritable(const QString& fileName) {
    const DWORD attributes = GetFileAttributesW(Native(fileName).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return LastErrorText();
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return QStringLiteral("the file is read-only");
    return {};
}

// Written through to the disk: the rename that follows must not put an empty file in place.
QString WriteNewFile(const QString& fileName, const QByteArray& content,
                     std::optional<Permissions>) {
    const Handle file(CreateFileW(Native(fileName).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid())
        return LastErrorText();
    qint64 written = 0;
    while (written < content.size()) {
        DWORD put = 0;
        if (!WriteFile(file.Get(), content.constData() + written,
                       static_cast<DWORD>(content.size() - written), &put, nullptr))
            return LastErrorText();
        if (put == 0)
            return ErrorText(ERROR_DISK_FULL);
        written += put;
    }
    if (!FlushFileBuffers(file.Get()))
        return LastErrorText();
    return {};
}

QString AddName(const QString& existing, const QString& newName) {
    if (!CreateHardLinkW(Native(newName).c_str(), Native(existing).c_str(), nullptr))
        return LastErrorText();
    return {};
}

bool ProcessEnded(qint64 process) {
    if (process <= 0)
        return true;
    const Handle handle(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                                    static_cast<DWORD>(process)));
    // A process that is not there cannot be opened; one of another user can be there all the
    // same.
    if (!handle.Valid())
        return GetLastError() == ERROR_INVALID_PARAMETER;
    return WaitForSingleObject(handle.Get(), 0) == WAIT_OBJECT_0;
}

// A file that another program opened without sharing its deletion cannot be replaced while it
// is open: asked again for a moment, then refused.
QString Replace(const QString& replacement, const QString& target) {
    const std::wstring from = Native(replacement);
    const std::wstring to = Native(target);
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    for (;;) {
        if (MoveFileExW(from.c_str(), to.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return {};
        const DWORD error = GetLastError();
        if (!HeldElsewhere(error))
            return ErrorText(error);
        if (std::chrono::steady_clock::now() >= deadline)
            return QStringLiteral("another program has it open (%1)").arg(ErrorText(error));
        Sleep(static_cast<DWORD>(Retry.count()));
    }
}

} // namespace lumivik::file_system
