#include "coursedata/progress/xmlencoding.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/text/codepages.h"

namespace coursedata {

namespace {

enum class XmlEncoding { Utf8, Utf16, Windows1252, Windows1256 };

// The encoding's name in an XML declaration at the start of the text (no match when none).
QRegularExpressionMatch declaredEncoding(QStringView start) {
    static const QRegularExpression encoding(QStringLiteral(R"(encoding\s*=\s*["']([^"']*)["'])"));
    if (!start.startsWith(u"<?xml"))
        return {};
    const qsizetype end = start.indexOf(u"?>");
    if (end < 0)
        return {};
    return encoding.match(start.left(end).toString());
}

// The encoding named in an XML declaration at the start of the text ("" when none).
QString declaredEncodingName(QStringView start) {
    const QRegularExpressionMatch match = declaredEncoding(start);
    return match.hasMatch() ? match.captured(1).trimmed().toLower() : QString();
}

// The text in the code page its declaration names, or, when the code page cannot hold every
// character of it, in UTF-8 with the declaration naming UTF-8: written in the code page, the
// characters it lacks (a Persian name in a file declared windows-1252) would come back as "?".
QByteArray encodeInCodePage(const QString& text, platform::CodePage codePage) {
    if (std::optional<QByteArray> bytes = platform::encodeTextExactly(text, codePage))
        return *bytes;
    const QRegularExpressionMatch match = declaredEncoding(QStringView(text).left(200));
    QString utf8Text = text;
    utf8Text.replace(match.capturedStart(1), match.capturedLength(1), QStringLiteral("UTF-8"));
    return utf8Text.toUtf8();
}

XmlEncoding encodingByName(const QString& name) {
    if (name == u"windows-1256" || name == u"cp1256")
        return XmlEncoding::Windows1256;
    if (name == u"windows-1252" || name == u"cp1252" || name == u"iso-8859-1" || name == u"latin1")
        return XmlEncoding::Windows1252;
    if (name.startsWith(u"utf-16"))
        return XmlEncoding::Utf16;
    return XmlEncoding::Utf8;
}

// XML 1.0's Char production, one UTF-16 unit at a time (surrogates are judged in pairs).
bool isXmlCharacter(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

}  // namespace

QString decodeXmlBytes(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE)(bytes.mid(2));
    // The declaration is plain ASCII in every single-byte encoding and in UTF-8.
    const QString head = QString::fromLatin1(bytes.left(200));
    switch (encodingByName(declaredEncodingName(head))) {
        case XmlEncoding::Windows1256: return platform::decodeText(bytes, platform::CodePage::Windows1256);
        case XmlEncoding::Windows1252: return platform::decodeText(bytes, platform::CodePage::Windows1252);
        case XmlEncoding::Utf16:
        case XmlEncoding::Utf8: break;
    }
    return QString::fromUtf8(bytes);
}

QByteArray encodeXmlText(const QString& text) {
    switch (encodingByName(declaredEncodingName(QStringView(text).left(200)))) {
        case XmlEncoding::Windows1256: return encodeInCodePage(text, platform::CodePage::Windows1256);
        case XmlEncoding::Windows1252: return encodeInCodePage(text, platform::CodePage::Windows1252);
        case XmlEncoding::Utf16:
            return QByteArray("\xFF\xFE", 2) + QStringEncoder(QStringConverter::Utf16LE)(text);
        case XmlEncoding::Utf8: break;
    }
    return text.toUtf8();
}

QString withoutNonXmlCharacters(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += text.at(++i);
        } else if (!c.isSurrogate() && isXmlCharacter(c.unicode())) {
            kept += c;
        }
    }
    return kept;
}

}  // namespace coursedata
