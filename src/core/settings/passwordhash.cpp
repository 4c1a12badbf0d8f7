/*
 * Wraps libsodium's password hashing. The text hashPassword returns carries its own salt and cost
 * settings, so verifyPassword needs nothing else, and hashing one password twice gives different
 * texts. Hashes therefore cannot be compared as strings.
 */
#include "core/settings/passwordhash.h"

#include <sodium.h>

namespace core::passwordhash {
namespace {

// sodium_init gives 1 when the library was already set up, which counts as success; only a
// negative result is failure.
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

QString hashPassword(const QString& password) {
    if (!sodiumReady())
        return {};
    const QByteArray bytes = password.toUtf8();
    // libsodium fills this with zero-terminated ASCII, hence the Latin-1 conversion.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(hash);
}

bool isHash(const QString& stored) {
    return stored.startsWith(QStringLiteral("$argon2id$"));
}

bool verifyPassword(const QString& hash, const QString& password) {
    if (!sodiumReady() || !isHash(hash))
        return false;
    const QByteArray hashBytes = hash.toLatin1();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(hashBytes.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

}  // namespace core::passwordhash
