/*
 * Converts value names and registry values to the text of an INI entry, and values back again.
 * Plain text is stored as it is; text that could be misread is put in quotes with backslash
 * escapes. Decoding looks for the outer quotes first, then for the number prefix, and takes the
 * rest literally. The tests for plain text must therefore catch every form the decoder treats
 * specially, or a value would not come back as it was stored.
 */
#include "platform/registry/registrytext.h"

namespace platform::registrytext {
namespace {

const QString kDwordPrefix = QStringLiteral("dword:");

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Line breaks and tabs count as control characters too; a bare line break would split an entry
// over two lines.
bool hasControl(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

QString quoted(const QString& text, bool escapeEquals) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default:
            // Two hex digits are enough, as the characters escaped here all lie below 0x80. In a
            // name "=" becomes \x3d, so it cannot pass for the sign between name and value.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f || (escapeEquals && c == u'='))
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

// Expects the outer quotes to have been checked by the caller, since it drops the first and last
// character unseen.
std::optional<QString> unquoted(const QString& stored) {
    const QString inner = stored.mid(1, stored.size() - 2);
    QString out;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] != u'\\') {
            out += inner[i];
            continue;
        }
        if (i + 1 >= inner.size())
            return std::nullopt;
        const QChar escape = inner[++i];
        switch (escape.unicode()) {
        case u'\\': out += u'\\'; break;
        case u'"': out += u'"'; break;
        case u'n': out += u'\n'; break;
        case u'r': out += u'\r'; break;
        case u't': out += u'\t'; break;
        case u'x': {
            bool ok = false;
            const ushort code = inner.mid(i + 1, 2).toUShort(&ok, 16);
            // The second test refuses a single digit at the end, which the conversion alone would
            // accept: \x4 with nothing after it gives nothing.
            if (!ok || i + 2 >= inner.size())
                return std::nullopt;
            out += QChar(code);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace

QString encodeName(const QString& valueName) {
    // The unnamed value is stored as a bare @, so a value really named "@" has to be quoted below
    // to stay apart from it.
    if (valueName.isEmpty())
        return QStringLiteral("@");
    const bool plain = valueName != u"@" && !isBlank(valueName.front()) &&
                       !isBlank(valueName.back()) && !valueName.contains(u'=') &&
                       !valueName.startsWith(u'"') && !valueName.startsWith(u'[') &&
                       !valueName.startsWith(u';') && !hasControl(valueName);
    return plain ? valueName : quoted(valueName, true);
}

QString encodeValue(const RegistryValue& value) {
    // The number is padded to eight hex digits: 255 is stored as dword:000000ff.
    if (value.type == RegistryValue::Type::Dword)
        return kDwordPrefix + QStringLiteral("%1").arg(value.number, 8, 16, QLatin1Char('0'));
    const QString& text = value.text;
    // The empty case comes first because front() and back() need at least one character. Text that
    // begins with "dword:" is quoted, or it would come back as a number.
    const bool plain = text.isEmpty() ||
                       (!isBlank(text.front()) && !isBlank(text.back()) && !text.startsWith(u'"') &&
                        !text.startsWith(kDwordPrefix, Qt::CaseInsensitive) && !hasControl(text));
    return plain ? text : quoted(text, false);
}

std::optional<RegistryValue> decodeValue(const QString& stored) {
    // The length test keeps a lone quote character from serving as both the opening and the
    // closing one.
    if (stored.size() >= 2 && stored.front() == u'"' && stored.back() == u'"') {
        const auto text = unquoted(stored);
        if (!text)
            return std::nullopt;
        return RegistryValue::string(*text);
    }
    if (stored.startsWith(kDwordPrefix, Qt::CaseInsensitive)) {
        bool ok = false;
        const quint32 number = stored.mid(kDwordPrefix.size()).toUInt(&ok, 16);
        // Digits that are no hex number, or one over 32 bits such as dword:100000000, give nothing
        // instead of falling back to a string.
        if (!ok)
            return std::nullopt;
        return RegistryValue::dword(number);
    }
    return RegistryValue::string(stored);
}

}  // namespace platform::registrytext
