#pragma once
#include <QString>

// Learner passwords are kept as Argon2id hashes, never as the password itself.
namespace core::passwordhash {

// The hash text to store ("$argon2id$..."); empty when hashing failed (out of memory).
QString hashPassword(const QString& password);
bool isHash(const QString& stored);
bool verifyPassword(const QString& hash, const QString& password);

}  // namespace core::passwordhash
