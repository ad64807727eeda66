// The id token of the cloud account and its refresh. One refresh is in
// flight at a time: every operation that finds the token expired meanwhile
// waits for it and gets its result. Two refreshes side by side would each
// spend the refresh token, and with a service that rotates it the second
// would be refused and mark a sound account as expired.

#include "data/net/bulut.h"

#include "core/saat.h"

using namespace Qt::StringLiterals;

void Bulut::_token(CevapBitince bitince)
{
    if (idToken && saat::simdi().isBefore(tokenBitisi)) {
        BulutCevap c;
        c.metin = *idToken;
        bitince(c);
        return;
    }
    if (!yenileme) {
        bitince(BulutCevap::hizmet(u"TOKEN_EXPIRED"_s));
        return;
    }
    _tokenBekleyenler.push_back(std::move(bitince));
    if (_tokenYenileniyor)
        return;
    _tokenYenileniyor = true;
    const QString kullanilan = *yenileme;
    _postForm({{u"grant_type"_s, u"refresh_token"_s}, {u"refresh_token"_s, kullanilan}},
              [this, kullanilan](const BulutCevap& c) { _tokenSonucu(kullanilan, c); });
}

void Bulut::_tokenSonucu(const QString& kullanilan, const BulutCevap& c)
{
    _tokenYenileniyor = false;
    std::vector<CevapBitince> bekleyenler = std::exchange(_tokenBekleyenler, {});
    if (yenileme != kullanilan) {
        // Signed out, or signed in anew, while the refresh ran: its result
        // belongs to no account now. The waiting callers ask again.
        for (CevapBitince& b : bekleyenler)
            _token(std::move(b));
        return;
    }
    if (!c.tamam()) {
        const std::optional<QString> kod = c.hataKodu();
        if (kod && (*kod == u"TOKEN_EXPIRED"_s || *kod == u"INVALID_REFRESH_TOKEN"_s) && !oturumDoldu) {
            oturumDoldu = true;
            Q_EMIT durumDegisti();
        }
        for (CevapBitince& b : bekleyenler)
            b(c);
        return;
    }
    const json::Okuyucu o(c.veri);
    oturumDoldu = false;
    idToken = json::jStr(o["id_token"]);
    if (const std::optional<QString> y = json::jStrN(o["refresh_token"]))
        yenileme = *y;
    if (const std::optional<QString> u = json::jStrN(o["user_id"]))
        uid = *u;
    else
        uid = uid.value_or(QString());
    tokenBitisi = saat::simdi().addSecs(json::jIntN(o["expires_in"]).value_or(3600) - 120);
    _kaydet();
    BulutCevap sonuc;
    sonuc.metin = *idToken;
    for (CevapBitince& b : bekleyenler)
        b(sonuc);
}
