/*
 * Opens each dictionary window as a local object: it is loaded, then run modally until it closes.
 */
#include "dictionary/window/dictionarywindows.h"

#include "dictionary/window/formdic.h"
#include "dictionary/window/formvelmoradic.h"

namespace dictionary {

void DictionaryWindows::showDictionary(const QString& searchWord) {
    showDictionaryForSoundName(searchWord);
}

QString DictionaryWindows::showDictionaryForSoundName(const QString& searchWord) {
    FormVelmoraDic window(services_, searchWord);
    window.load();
    window.showModal([&window] { window.activate(); }, services_.shown);
    // The window has closed but the object still exists, so its last wave name can be read.
    return window.pronunciationLinks().lastWaveName();
}

void DictionaryWindows::showWordDictionary() {
    FormDic window(services_);
    window.load();
    window.showModal([&window] { window.activate(); }, services_.shown);
}

}  // namespace dictionary
