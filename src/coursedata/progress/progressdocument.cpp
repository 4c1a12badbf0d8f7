#include "coursedata/progress/progressdocument.h"

#include <QTextStream>
#include <QXmlStreamReader>

#include "coursedata/progress/xmlencoding.h"

namespace coursedata {

namespace {

bool hasDocumentTypeDeclaration(const QString& text) {
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::DTD: return true;
            case QXmlStreamReader::StartElement:
            case QXmlStreamReader::Invalid: return false;
            default: break;
        }
    }
    return false;
}

}  // namespace

bool parseProgressXml(const QByteArray& bytes, QDomDocument& document, QString* error) {
    document = QDomDocument();
    const QString text = decodeXmlBytes(bytes);
    if (hasDocumentTypeDeclaration(text)) {
        if (error)
            *error = QStringLiteral("document type declarations are not accepted");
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
    return true;
}

QByteArray serializeProgressXml(const QDomDocument& document) {
    // The nodes are written one by one: QDomDocument's own writer would try to switch its
    // stream to the declared encoding and cannot for the Windows code pages.
    QString text;
    QTextStream stream(&text);
    const QDomNodeList children = document.childNodes();
    for (int i = 0; i < children.size(); ++i) {
        const QDomNode node = children.at(i);
        if (node.isProcessingInstruction() && node.nodeName() == u"xml")
            stream << "<?xml " << node.nodeValue() << "?>\n";
        else
            node.save(stream, 2);
    }
    stream.flush();
    return encodeXmlText(text);
}

}  // namespace coursedata
