#pragma once
// The exception classes of the platform layer. Every one carries the message that
// the standard exception box shows.
#include <QString>
#include <stdexcept>

namespace qx {

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};

// A file that cannot be opened, read or written.
class EFileError : public Exception {
public:
    using Exception::Exception;
};

// A text that is no number: "'abc' is not a valid integer value".
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A line index outside a line list: "List index out of bounds (5)".
class EListError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace qx
