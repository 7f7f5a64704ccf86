#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <new>
#include <stdexcept>

// An unexpected error as the window reports it: a number and a description. The numbers are
// the classic ones users may already know from the error boxes of older versions.
struct ErrorInfo
{
    int number = 0;
    QString description;
};

inline ErrorInfo DescribeError(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return {7, QCoreApplication::translate("ErrorInfo", "Out of memory")};
    if (dynamic_cast<const std::out_of_range*>(&error))
        return {9, QCoreApplication::translate("ErrorInfo", "Subscript out of range")};
    return {51, QString::fromLocal8Bit(error.what())};
}

inline ErrorInfo UnknownError()
{
    return {51, QCoreApplication::translate("ErrorInfo", "Internal error")};
}

// The error being handled, for use inside a catch (...) block.
inline ErrorInfo DescribeCurrentError()
{
    try {
        throw;
    } catch (const std::exception& error) {
        return DescribeError(error);
    } catch (...) {
        return UnknownError();
    }
}
