#pragma once
// The look of a hub window's key bar: its SET, SYNC. STATUS and EXIT keys
// with their hover tips, and the white version label. What the keys do is
// the hub's (onlyFun::initTopBar).

class MyButton;
class QLabel;
class QString;

class TopBarKeys
{
public:
    static void style(MyButton *setBtn, MyButton *syncBtn, MyButton *exitBtn, QLabel *versionLabel,
                      const QString &version);
};
