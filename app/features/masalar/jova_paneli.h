#pragma once
// "zelvanto QOR bağlantısı": what a client PC or a simulator's computer
// needs to pair its agent with this register — the register's addresses
// and port, and each client station's pairing code and connection.

#include <QStringList>
#include <QWidget>

#include <memory>

class AjanBaglantilari;
class DareStore;
class QVBoxLayout;

class JovaPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JovaPaneli)

public:
    // `ajan`: the agent server as the panel reads it; none when this run
    // has no server.
    JovaPaneli(DareStore& d, std::unique_ptr<AjanBaglantilari> ajan, QWidget* parent = nullptr);
    ~JovaPaneli() override;

    void yenile();
    const QStringList& adresler() const { return _adresler; }

private:
    void planla();

    DareStore& _d;
    std::unique_ptr<AjanBaglantilari> _ajan;
    QStringList _adresler;
    bool _planli = false;
    QVBoxLayout* _govdeDuzeni = nullptr;
};
