#pragma once

#include <string>
#include <utility>
#include <variant>

// The project's own functions fail with a p3tError, handed back in place of their value.
// Callers decide on its kind, never on the words of its reason.

enum class p3tErrorKind {
    missing,       // there is no such file
    folder,        // a folder where a file belongs
    notPlainFile,  // a pipe, a device or a refused link where a plain file belongs
    unreadable,    // there, but it could not be read (permission, input/output error)
    tooLarge,      // larger than the limit it is read with
    outOfMemory,   // its bytes could not be held
    unwritable,    // it, or the folder it goes into, could not be written
    damaged,       // bytes that are not what they claim to be
    unsupported,   // a kind, size or channel count that this program does not take
    unusable,      // read, but it cannot be made into what was asked (a sound of an audio file)
    invalid,       // a value of the wrong shape or out of range
};

struct p3tError {
    p3tErrorKind kind = p3tErrorKind::invalid;
    std::string file;    // what it concerns; empty when that is clear from the call
    std::string reason;  // the system's or the decoder's own words ("Permission denied")
};

// A value or the error that took its place.
template <class T>
class p3tResult {
public:
    p3tResult(T value) : state_(std::move(value)) {}
    p3tResult(p3tError error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    T &value() & { return std::get<0>(state_); }
    const T &value() const & { return std::get<0>(state_); }
    T &&value() && { return std::get<0>(std::move(state_)); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    // Only when !ok().
    const p3tError &error() const { return std::get<1>(state_); }

private:
    std::variant<T, p3tError> state_;
};

// Success, or the error that stopped it.
template <>
class p3tResult<void> {
public:
    p3tResult() = default;
    p3tResult(p3tError error) : error_(std::move(error)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const p3tError &error() const { return error_; }

private:
    p3tError error_;
    bool failed_ = false;
};

using p3tStatus = p3tResult<void>;
