#pragma once
#include <QHostAddress>
#include <QList>
#include <QNetworkDatagram>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <memory>

// Link Qt6::Network to use this header.
namespace testsupport {

// Listens on 127.0.0.1 on a free TCP port and a free UDP port and records whatever arrives,
// answering nothing: the place a test points a page or a film at to show that it reaches no
// host. The record says what each arrival looks like, so that a failing test tells which way
// out was taken.
class LoopbackListener {
public:
    LoopbackListener() {
        tcp_.listen(QHostAddress::LocalHost);
        udp_.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&tcp_, &QTcpServer::newConnection, [this] { takeConnections(); });
        QObject::connect(&udp_, &QUdpSocket::readyRead, [this] { takeDatagrams(); });
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // Both ports are listened on (they are 0 when not).
    bool listening() const { return tcp_.isListening() && udp_.state() == QAbstractSocket::BoundState; }
    quint16 tcpPort() const { return tcp_.serverPort(); }
    quint16 udpPort() const { return udp_.localPort(); }

    // One line per TCP connection and per UDP datagram that has arrived, as far as the
    // operating system has taken them in by now: "TCP: " or "UDP: " and what the first bytes
    // are (an HTTP request line, a STUN or TURN request, a QUIC packet, or their count).
    QStringList arrivals() {
        tcp_.waitForNewConnection(0);
        takeConnections();
        takeDatagrams();
        QStringList lines;
        for (const auto& connection : connections_) {
            connection->socket->waitForReadyRead(0);
            connection->bytes += connection->socket->readAll();
            lines << QStringLiteral("TCP: ") + describe(connection->bytes);
        }
        for (const QByteArray& datagram : datagrams_)
            lines << QStringLiteral("UDP: ") + describe(datagram);
        return lines;
    }

    // What the first bytes of an arrival are.
    static QString describe(const QByteArray& bytes) {
        if (bytes.isEmpty())
            return QStringLiteral("a connection, nothing sent");
        // STUN and TURN (RFC 5389): a 20-byte header with the magic cookie at byte 4.
        if (bytes.size() >= 20 && bytes.mid(4, 4) == QByteArray::fromHex("2112a442")) {
            const int type = (static_cast<quint8>(bytes[0]) << 8) | static_cast<quint8>(bytes[1]);
            if (type == 0x0001)
                return QStringLiteral("STUN binding request");
            if (type == 0x0003)
                return QStringLiteral("TURN allocate request");
            return QStringLiteral("STUN message of type 0x%1").arg(type, 4, 16, QLatin1Char('0'));
        }
        // QUIC: a long header starts with its two top bits set.
        if ((static_cast<quint8>(bytes[0]) & 0xc0) == 0xc0 && bytes.size() >= 5)
            return QStringLiteral("QUIC packet of %1 bytes").arg(bytes.size());
        const qsizetype lineEnd = bytes.indexOf("\r\n");
        if (lineEnd > 0 && bytes.left(lineEnd).contains(" HTTP/"))
            return QString::fromLatin1(bytes.left(lineEnd));
        return QStringLiteral("%1 bytes").arg(bytes.size());
    }

private:
    struct Connection {
        std::unique_ptr<QTcpSocket> socket;
        QByteArray bytes;
    };

    void takeConnections() {
        while (QTcpSocket* socket = tcp_.nextPendingConnection()) {
            auto connection = std::make_unique<Connection>();
            connection->socket.reset(socket);
            socket->setParent(nullptr);
            Connection* kept = connection.get();
            QObject::connect(socket, &QTcpSocket::readyRead,
                             [kept] { kept->bytes += kept->socket->readAll(); });
            connections_.push_back(std::move(connection));
        }
    }

    void takeDatagrams() {
        while (udp_.hasPendingDatagrams())
            datagrams_ << udp_.receiveDatagram().data();
    }

    QTcpServer tcp_;
    QUdpSocket udp_;
    std::vector<std::unique_ptr<Connection>> connections_;
    QList<QByteArray> datagrams_;
};

}  // namespace testsupport
