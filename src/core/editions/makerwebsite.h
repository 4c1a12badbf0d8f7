#pragma once
#include <QString>

namespace core {

// The program's three web sites, each one value for the whole program: the maker's, the
// partner publisher's and the partner brand's.
inline constexpr const char* kMakerWebSite = "http://www.velmora.example/";
inline constexpr const char* kPartnerPublisherWebSite = "http://www.kelvaro.example";
inline constexpr const char* kPartnerBrandWebSite = "http://www.ombrith.example/";

enum class WebSite { Maker, PartnerPublisher, PartnerBrand };

inline QString webSite(WebSite site) {
    switch (site) {
        case WebSite::Maker: return QString::fromLatin1(kMakerWebSite);
        case WebSite::PartnerPublisher: return QString::fromLatin1(kPartnerPublisherWebSite);
        case WebSite::PartnerBrand: return QString::fromLatin1(kPartnerBrandWebSite);
    }
    return {};
}

// The maker's web site: the start page's web-site elements, the page window's online page
// and the texts that send the learner there.
inline QString makerWebSite() {
    return webSite(WebSite::Maker);
}

// The site without its scheme, as the program's messages name it: "www.velmora.example".
inline QString makerWebSiteName() {
    return makerWebSite().section(u'/', 2, 2);
}

}  // namespace core
