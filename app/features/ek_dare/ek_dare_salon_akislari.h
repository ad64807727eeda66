#pragma once
// The small flows that the secondary register's hall opens from a table's
// action menu: deposits, controllers and game, gift time, discount and the
// bill. Each is given the table's entry of the status document and hands
// its outcome to the hall, which shows the reply's refusal or the success
// text.

#include "core/json.h"

#include <QString>

#include <functional>

class EkDareHesapEkrani;
class EkDareIstemci;
class QWidget;

namespace ek_dare {

// The hall's way of showing an outcome: the reply's "hata" when it has one,
// else `tamam`.
using SonucGoster = std::function<void(const json::Object& cevap, const QString& tamam)>;

void emanet(QWidget* salon, EkDareIstemci& istemci, const json::Object& masa, SonucGoster sonuc);
void oturumDegistir(QWidget* salon, EkDareIstemci& istemci, const json::Object& masa, SonucGoster sonuc);
void hediyeSure(QWidget* salon, EkDareIstemci& istemci, const json::Object& masa, SonucGoster sonuc);
void indirim(QWidget* salon, EkDareIstemci& istemci, const json::Object& masa, SonucGoster sonuc);
// Opens the bill screen through `sayfaAc` (the hall pushes it as a page);
// a text the screen closes with is shown on the hall as a notice.
void hesap(QWidget* salon, EkDareIstemci& istemci, const json::Object& masa, SonucGoster sonuc,
           std::function<void(EkDareHesapEkrani*)> sayfaAc);

} // namespace ek_dare
