#pragma once
// Every window of the game by its number. The per-window arrays of the state (WinOpen, WinArg,
// WinMode, WinRefresh, WinRebuild, WinTop, WinLeft) are indexed by these numbers.
#include <string_view>

namespace ink {

enum class FormId : int {
    MainFrame = 0,
    Scene = 1,                  // 场景窗口
    About = 2,                  // 版本信息
    NewGameName = 3,            // the player's name for a new game
    Status = 4,                 // the status window
    OwnStory = 5,               // own-story comic settings
    ProductionProgress = 6,     // 漫画的完成度
    FinishedComicTitle = 7,     // 已完成漫画的标题
    MailComic = 8,              // 送创作的漫画去出版社
    PopularityVote = 9,         // 漫画化的人气投票
    Notice = 10,                // 消息
    ComicsList = 11,            // 目前创作的漫画
    TrophyCabinet = 12,         // 获得了漫画奖的奖杯
    Prize = 13,                 // a publisher's comic prize
    EndSerial = 14,             // 让连载漫画终结
    Schedule = 15,              // 制作时间表
    EditorRequest = 16,         // 委托的回应
    Ending = 17,                // 结尾
    Delivery = 18,              // 送出短篇漫画
    EquipmentShop = 19,         // 购买设备
    Accident = 20,              // 发生事故
    ConversationBox = 21,       // 会话
    Unused22 = 22,
    SerialTitle = 23,           // 连载漫画的标题
    BringComic = 24,            // 送创作的漫画到出版社
    OutingChooser = 25,         // 外出
    OutingProgress = 26,
    Gains = 27,
    Cheat = 28,
    Knowledge = 29,             // 知识点
    ToolWindow = 30,            // 工具窗口
    AdvanceTime = 31,           // 工作中
    JobChooser = 32,            // 进行打工
    JobProgress = 33,
    JobFinished = 34,           // 打工结束
    InstallmentMilestone = 35,
    TutorialGuide = 36,
    VolumeMilestone = 37,       // 恭喜
    TutorialStart = 38,
    TrainingChooser = 39,       // 进行修行
    YesNoBox = 40,
    LevelUp = 41,               // 升级
    MessageBox = 42,
    MediaOffer = 43,
    NewcomerAwardPage = 44,     // 新人奖的发表
    ComicSheet = 45,            // 漫画的信息
    KindChooser = 46,
    VolumeOnSale = 47,          // 单行本发售
    MerchandiseOffer = 48,      // 商品化
    FeeNotice = 49,             // 稿费
    PlagiarismChooser = 50,     // 剽窃漫画
    GameOver = 51,              // 游戏结束
    HireAssistant = 52,         // 雇用助手
    DismissAssistant = 53,      // 解雇助手
    Article = 54,
    NewComic = 55,              // 新的漫画
    NovelChooser = 56,
    RightsRefused = 57,         // 被拒绝了。
    PublisherRelations = 58,    // 与出版社的友好关系
    Bestseller = 59,            // 畅销
    SalesRanking = 60,          // 漫画销售额排名
    AssetRanking = 61,          // 个人资产排名
    Congratulation = 62,
    MagazineFeature = 63,       // 刊登上杂志了
    FanLetter = 64,             // 粉丝信
    TrainingProgress = 65,
    ReturnedBooks = 66,         // 书被退回
    BigRise = 67,               // 大幅提升
    Posting = 68,               // 原稿投稿
};

constexpr int kFormCount = 69; // 0..68
constexpr int formNumber(FormId id) { return static_cast<int>(id); }

} // namespace ink
