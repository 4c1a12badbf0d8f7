#include "coursedata/progress/progressdocument.h"

#include <QTextStream>
#include <QXmlStreamReader>

#include "coursedata/progress/xmlencoding.h"

namespace coursedata {

namespace {

// How deep the elements of a progress file may nest. The templates nest four deep (the root,
// a unit, a section, an entry: <Root><Unit01><L2><Exercise2>) and the contact details three
// (<Root><Info><Name>); twice the templates' depth leaves room for any book's template. A file
// nested deeper is no progress file: parsing and saving it take time that grows with the
// square of its depth, and saving it would run the writer's recursion past the stack.
constexpr int MaxElementDepth = 8;

// Why the text cannot be a progress file, found before the DOM parser sees it: a document type
// declaration (progress files have none, and a DTD could make the parser expand entities), or
// elements nested deeper than MaxElementDepth. Empty when neither was found; errors of any
// other kind are left for the parser to report.
QString structureProblem(const QString& text) {
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::DTD: return QStringLiteral("document type declarations are not accepted");
            case QXmlStreamReader::StartElement:
                if (++depth > MaxElementDepth)
                    return QStringLiteral("elements are nested deeper than %1 at line %2")
                        .arg(MaxElementDepth)
                        .arg(reader.lineNumber());
                break;
            case QXmlStreamReader::EndElement: --depth; break;
            case QXmlStreamReader::Invalid: return {};
            default: break;
        }
    }
    return {};
}

bool isPlainText(const QDomNode& node) {
    return node.isText() && !node.isCDATASection();
}

// Drops the processing instructions inside the document element, joining the texts on either
// side of one. They mean nothing to the store (the templates hold none), and Qt's writer ends
// each with a line break, which a text after it would keep: the text would grow by a line
// break on every save.
void dropInnerProcessingInstructions(QDomNode parent) {
    QDomNode child = parent.firstChild();
    while (!child.isNull()) {
        QDomNode next = child.nextSibling();
        if (child.isProcessingInstruction()) {
            const QDomNode before = child.previousSibling();
            parent.removeChild(child);
            if (isPlainText(before) && isPlainText(next)) {
                before.toText().appendData(next.toText().data());
                const QDomNode joined = next;
                next = next.nextSibling();
                parent.removeChild(joined);
            }
        } else if (child.isElement()) {
            dropInnerProcessingInstructions(child);
        }
        child = next;
    }
}

}  // namespace

bool parseProgressXml(const QByteArray& bytes, QDomDocument& document, QString* error) {
    document = QDomDocument();
    const QString text = withoutNonXmlCharacters(decodeXmlBytes(bytes));
    if (const QString problem = structureProblem(text); !problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, false, &message, &line, &column)) {
        document = QDomDocument();
        if (error)
            *error = QStringLiteral("%1 at line %2, column %3").arg(message).arg(line).arg(column);
        return false;
    }
    dropInnerProcessingInstructions(document.documentElement());
    return true;
}

QByteArray serializeProgressXml(const QDomDocument& document) {
    // The nodes are written one by one: QDomDocument's own writer would try to switch its
    // stream to the declared encoding and cannot for the Windows code pages. Each node of the
    // document's top level goes on a line of its own and nothing is indented: the parser drops
    // the whitespace between elements, so indentation added on saving would pile up, save after
    // save, in any text that stands beside an element.
    QString text;
    QTextStream stream(&text);
    const QDomNodeList children = document.childNodes();
    for (int i = 0; i < children.size(); ++i) {
        const QDomNode node = children.at(i);
        if (node.isProcessingInstruction() && node.nodeName() == u"xml")
            stream << "<?xml " << node.nodeValue() << "?>";
        else
            node.save(stream, -1);
        stream << '\n';
    }
    stream.flush();
    return encodeXmlText(text);
}

}  // namespace coursedata
