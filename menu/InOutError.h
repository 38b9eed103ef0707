#pragma once

#include <QString>
#include <stdexcept>

// What the program was doing with the file when the system refused.
enum class TFileAccess
{
    Save,
    Open,
};

// A failed input or output operation on a file. Carries the operating system's error code; the
// message names the file and gives the system's description of the error, or the program's own
// where it refuses a file for a reason that the system has no words for.
class EInOutError : public std::runtime_error
{
public:
    EInOutError(int errorCode, const QString &fileName, TFileAccess access = TFileAccess::Save);
    EInOutError(int errorCode, const QString &fileName, TFileAccess access,
                const QString &description);

    int ErrorCode() const { return Code; }
    QString FileName() const { return File; }
    // The reason alone, without the file's name and the error number.
    QString Description() const { return Reason; }

private:
    int Code;
    QString File;
    QString Reason;
};
