#pragma once
// stand-in until publishing and serials is built: plain windows for mailing and bringing a comic,
// ending a serial, the trophy cabinet and the relations with the publishers.
#include "core/standin_windows.h"

namespace ink {

class MailComicWindow : public StandInDialog {
  public:
    explicit MailComicWindow(Game& game) : StandInDialog(game, FormId::MailComic, "送创作的漫画去出版社") {}
};

class BringComicWindow : public StandInDialog {
  public:
    explicit BringComicWindow(Game& game) : StandInDialog(game, FormId::BringComic, "送创作的漫画到出版社") {}
};

class EndSerialWindow : public StandInDialog {
  public:
    explicit EndSerialWindow(Game& game) : StandInDialog(game, FormId::EndSerial, "让连载漫画终结") {}
};

class TrophyCabinetWindow : public StandInDialog {
  public:
    explicit TrophyCabinetWindow(Game& game)
        : StandInDialog(game, FormId::TrophyCabinet, "获得了漫画奖的奖杯") {}
};

class PublisherRelationsWindow : public StandInChild {
  public:
    explicit PublisherRelationsWindow(Game& game)
        : StandInChild(game, FormId::PublisherRelations, "与出版社的友好关系") {}
};

} // namespace ink
