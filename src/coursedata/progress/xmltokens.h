#pragma once
#include <QString>
#include <vector>

#include "coursedata/outcome.h"

// The token form of a progress file: the file as a flat array of tags and texts that is read
// and written line by line, keeping the rest of each line as it was.
namespace coursedata {

struct XmlToken {
    QString text;  // a tag from "<" to ">" as written, or a trimmed text between tags (as in the file)
    // Opening tag: the index of the last token before its closing tag. Closing tag: the index of
    // its parent's closing tag (the last token when it has none). Any other token (text,
    // declaration, comment, empty element "<a/>"): its own index - 1, so that a jump past it
    // (MatchIndex + 2) lands on the next token.
    int matchIndex = 0;
    QString lead;  // the text before the first tag of its line, on the line's first token only
    QString
        trail;  // the rest of its line after the last tag, line break included, on the line's last token only
};

using XmlTokens = std::vector<XmlToken>;

// `ModuleXML.LoadXmlTokens`: a missing file is first copied from the program's template,
// `ProgramFolder` + "Res\Xml\" + `XMLFileName`. False when there is no file to read.
bool loadXmlTokens(const QString& filePath, XmlTokens& tokens);

// The tokens of a file's text (used by loadXmlTokens).
XmlTokens tokenizeXmlText(const QString& text);

// `ModuleXML.WriteXmlTokens`: writes the file anew (atomically): per token its lead, its text
// without line breaks and its trail. Text that would not load as a progress file is not
// written (false).
bool writeXmlTokens(const QString& filePath, const XmlTokens& tokens);

// The file text the tokens stand for.
QString xmlTokensText(const XmlTokens& tokens);

// `ModuleXML.GetXmlTokenValue`: the text of the element the path names (tags from each "<" to
// the next ">", without regard to case), its character references resolved.
bool getXmlTokenValue(const XmlTokens& tokens, const QString& path, QString& value);

// `ModuleXML.SetXmlTokenValue`: sets the element's text when it has one (a token holding none
// of "<", ">" and "/"); the value is written without the characters XML cannot hold and with
// "&", "<" and ">" escaped.
bool setXmlTokenValue(XmlTokens& tokens, const QString& path, const QString& value);

// `ModuleXML.XmlTokenAction`: the walk of getXmlTokenValue with three special tags that search
// the element named before them, from its first token to its closing tag:
// - "<SearchWave>": the first text token that contains `text` (without regard to case); the
//   field codes 1, 2, 4, 5, 7 and 8 read or set fields 2 to 4 of it through `value`. True.
// - "<Search>" + tag: the first token equal to the tag whose text token after it contains
//   `text` (without regard to case; any when `text` is empty) gets that text set to
//   `text` + "," + `value` (`value` alone when `text` is empty). True.
// - "<AllSubkey>" + tag: a message with the text after every token equal to the tag, one
//   each. False.
// A plain path gives the element's text as a message and False; a walk that reaches a closing
// tag gives the message "Not Found" and False.
Outcome xmlTokenAction(XmlTokens& tokens, const QString& path, const QString& text, QString& value,
                       qint16 action);

}  // namespace coursedata
