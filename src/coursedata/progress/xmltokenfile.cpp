// Reading and writing the token form of a progress file, and linking its tags.
#include <QFile>

#include "core/state/appstate.h"
#include "coursedata/logging.h"
#include "coursedata/progress/progressdocument.h"
#include "coursedata/progress/xmlencoding.h"
#include "coursedata/progress/xmltokens.h"
#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"

namespace coursedata {

namespace {

enum class TokenKind { Opening, Closing, Single };

// Texts, the XML declaration, comments and self-closed tags have no partner, so they are Single.
TokenKind tokenKind(const QString& text) {
    if (!text.startsWith(u'<') || text.startsWith(u"<?") || text.startsWith(u"<!") || text.endsWith(u"/>"))
        return TokenKind::Single;
    if (text.startsWith(u"</"))
        return TokenKind::Closing;
    return TokenKind::Opening;
}

// Sets every token's MatchIndex (see XmlToken). An opening tag left open by a damaged file
// jumps past the last token, as does a closing tag without its opening one.
void linkTokens(XmlTokens& tokens) {
    // A walk jumps to matchIndex + 2. Take a opening at 0, b opening at 1, a text at 2, b closing
    // at 3 and a closing at 4. The opening tags get 3 and 2, which lead just past their closing
    // tags, to 5 and 4. The text gets 1, which leads to the next token, 3. The closing tag of b
    // gets 4, the index of its parent's closing tag.
    const int n = static_cast<int>(tokens.size());
    std::vector<int> open;
    std::vector<int> parentOfClosing(tokens.size(), -1);
    for (int i = 0; i < n; ++i) {
        XmlToken& token = tokens[i];
        switch (tokenKind(token.text)) {
            case TokenKind::Single: token.matchIndex = i - 1; break;
            case TokenKind::Opening:
                token.matchIndex = n - 1;
                open.push_back(i);
                break;
            case TokenKind::Closing:
                token.matchIndex = n - 1;
                // Tags pair by nesting alone: the latest open tag is taken and the names are not
                // compared.
                if (!open.empty()) {
                    tokens[open.back()].matchIndex = i - 1;
                    open.pop_back();
                    // After the pop, the top of the stack is the enclosing element. A closing tag
                    // at the outermost level has none and keeps n - 1.
                    parentOfClosing[i] = open.empty() ? -1 : open.back();
                }
                break;
        }
    }
    // The parents' closing tags are known only now.
    for (int i = n - 1; i >= 0; --i) {
        // The parent's opening tag holds its closing index less one, so adding one gives that
        // index, or n when the parent was never closed.
        if (tokenKind(tokens[i].text) == TokenKind::Closing && parentOfClosing[i] >= 0)
            tokens[i].matchIndex = tokens[parentOfClosing[i]].matchIndex + 1;
    }
}

}  // namespace

// Only tags and the texts between two tags of one line become tokens, the texts trimmed. Whatever
// stands before a line's first tag or after its last goes into lead or trail, so that
// xmlTokensText can put it back.
XmlTokens tokenizeXmlText(const QString& text) {
    XmlTokens tokens;
    QString pendingLead;  // lines without a tag and the text before a line's first tag
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype lineFeed = text.indexOf(u'\n', start);
        const qsizetype next = lineFeed < 0 ? text.size() : lineFeed + 1;
        const QString line = text.mid(start, next - start);
        start = next;
        qsizetype bodyLength = line.size();
        if (line.endsWith(u'\n'))
            bodyLength -= line.endsWith(u"\r\n") ? 2 : 1;
        const QStringView body = QStringView(line).left(bodyLength);

        const std::size_t firstOnLine = tokens.size();
        qsizetype lastClose = -1;
        for (qsizetype open = body.indexOf(u'<'); open >= 0; open = body.indexOf(u'<', lastClose + 1)) {
            const qsizetype close = body.indexOf(u'>', open);
            if (close < 0)
                break;  // a "<" without its ">" stays in the line's trail
            if (lastClose >= 0) {
                const QString between = body.mid(lastClose + 1, open - lastClose - 1).trimmed().toString();
                if (!between.isEmpty())
                    tokens.push_back({between, 0, {}, {}});
            }
            tokens.push_back({body.mid(open, close - open + 1).toString(), 0, {}, {}});
            lastClose = close;
        }
        if (lastClose < 0) {
            pendingLead += line;
            continue;
        }
        tokens[firstOnLine].lead = pendingLead + body.left(body.indexOf(u'<')).toString();
        pendingLead.clear();
        // Taken from line, not body, to keep the line ending; lastClose fits both, as body is the
        // start of line.
        tokens.back().trail = line.mid(lastClose + 1);
    }
    // Lines after the last tag have no later token to lead. Without any tag they are dropped and
    // the result is empty.
    if (!tokens.empty())
        tokens.back().trail += pendingLead;
    linkTokens(tokens);
    return tokens;
}

bool loadXmlTokens(const QString& filePath, XmlTokens& tokens) {
    // Cleared first, so a failed load leaves no tokens, and writeXmlTokens refuses to write none.
    tokens.clear();
    const QString path = platform::resolvePath(filePath);
    if (path.isEmpty())
        return false;
    if (!QFile::exists(path)) {
        const core::AppState& s = core::appState();
        QFile templateFile(platform::resolvePath(s.paths.programFolder + QStringLiteral("Res\\Xml\\") +
                                                 s.edition.xmlFileName));
        if (s.edition.xmlFileName.isEmpty() || !templateFile.open(QIODevice::ReadOnly)) {
            qCWarning(lcCoursedata) << "no progress file and no template for" << filePath;
            return false;
        }
        // The template is saved, then read back below, so a new file is decoded just like an
        // existing one.
        if (!platform::saveFileAtomically(path, templateFile.readAll()))
            return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCoursedata) << "cannot read" << path << file.errorString();
        return false;
    }
    tokens = tokenizeXmlText(decodeXmlBytes(file.readAll()));
    return true;
}

QString xmlTokensText(const XmlTokens& tokens) {
    QString text;
    for (const XmlToken& token : tokens) {
        QString tokenText = token.text;
        // A token must stay on one line. A text of x, line feed, y would load again with x in the
        // opening tag's trail, y in the closing tag's lead and no text token.
        tokenText.remove(u'\r');
        tokenText.remove(u'\n');
        text += token.lead + tokenText + token.trail;
    }
    return text;
}

bool writeXmlTokens(const QString& filePath, const XmlTokens& tokens) {
    const QString path = platform::resolvePath(filePath);
    // No tokens means nothing was loaded: writing would empty the learner's file.
    if (path.isEmpty() || tokens.empty())
        return false;
    // What is written must load again as a progress file, or its scores would be lost.
    const QByteArray bytes = encodeXmlText(xmlTokensText(tokens));
    QDomDocument check;
    QString error;
    // The encoded bytes are parsed, not the text, so the check covers the encoding step too; the
    // parsed document is not used further.
    if (!parseProgressXml(bytes, check, &error)) {
        qCWarning(lcCoursedata) << "the progress file is not written: it would not load again:" << path << error;
        return false;
    }
    if (platform::saveFileAtomically(path, bytes, platform::FileAccess::Shared, &error))
        return true;
    qCWarning(lcCoursedata) << "cannot write" << path << error;
    return false;
}

}  // namespace coursedata
