#pragma once
#include <QString>

namespace core {

// The maker's web site, one value for the whole program: the start page's web-site
// elements, the page window's online page and the texts that send the learner there.
inline QString makerWebSite() {
    return QStringLiteral("http://www.velmora.example/");
}

// The site as the texts write it, without the scheme: "www.velmora.example".
inline QString makerWebSiteName() {
    return makerWebSite().section(u'/', 2, 2);
}

}  // namespace core
