#pragma once
#include <QString>

// Texts as the system hands them over: quoted paths and fixed-size buffers.
namespace core {

// The trimmed path, without its first and last character when both are double quotes.
QString stripQuotes(const QString& path);

// The text up to its first NUL character (fixed-size buffers filled by the system).
QString cutAtNul(const QString& text);

}  // namespace core
