// The program as a screen reader sees it: started on the private X display with the private
// accessibility bus switched on (as a desktop with a screen reader running has it), its
// accessible tree is read over AT-SPI (D-Bus) in each mode. Every button a user can press there
// has a name; the buttons are driven through their AT-SPI press action, the melody is typed
// through the editor's AT-SPI text interface, and the error overlay shows as an alert.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/ProgramCopy.h"

namespace {

constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr int kStateChecked = 4;  // AT-SPI state bits
constexpr int kStateEnabled = 8;
constexpr int kStateShowing = 25;
constexpr uint kRoleAlert = 2;  // AT-SPI role

struct Node {
  QString service;
  QString path;
};

struct Element {
  Node node;
  QString role;
  QString name;
  QString description;
  bool alert = false;  // AT-SPI's alert role, which screen readers speak when it shows
  bool enabled = false;
  bool showing = false;
  bool checked = false;
};

class AccessibleTree : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString session = qEnvironmentVariable("TONVALE_ATSPI_SESSION_BUS");
    if (session.isEmpty() || !qEnvironmentVariableIsSet("DISPLAY"))
      GTEST_SKIP() << "needs the private X display and accessibility bus";
    ASSERT_TRUE(folder_.isValid());
    ASSERT_NO_FATAL_FAILURE(MakeProgramFolders(folder_.path(), dir_));

    QDBusConnection sessionBus = QDBusConnection::connectToBus(session, "tonvale-test-session");
    ASSERT_TRUE(sessionBus.isConnected()) << sessionBus.lastError().message().toStdString();
    const QDBusMessage address = sessionBus.call(QDBusMessage::createMethodCall(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    ASSERT_EQ(address.type(), QDBusMessage::ReplyMessage) << address.errorMessage().toStdString();
    bus_ = QDBusConnection::connectToBus(address.arguments().at(0).toString(), "tonvale-test-a11y");
    ASSERT_TRUE(bus_.isConnected());

    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DBUS_SESSION_BUS_ADDRESS", session);
    env.insert("XDG_RUNTIME_DIR", folder_.path() + "/run");
    env.remove("WAYLAND_DISPLAY");
    program_.setProcessEnvironment(env);
    program_.start(dir_ + "/tonvale", {});
    ASSERT_TRUE(program_.waitForStarted(5000));
    FindApplication();
    ASSERT_FALSE(app_.service.isEmpty()) << "the program never appeared on the accessibility bus";
  }

  void TearDown() override {
    if (program_.state() != QProcess::NotRunning) {
      program_.kill();
      program_.waitForFinished(5000);
    }
  }

  QDBusMessage Call(const Node& node, const char* interface, const char* method,
                    const QVariantList& arguments = {}) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(node.service, node.path, QLatin1String(interface), method);
    call.setArguments(arguments);
    return bus_.call(call, QDBus::Block, 5000);
  }

  QVariant Property(const Node& node, const char* interface, const char* name) {
    const QDBusMessage reply = Call(node, "org.freedesktop.DBus.Properties", "Get",
                                    {QLatin1String(interface), QLatin1String(name)});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return reply.arguments().at(0).value<QDBusVariant>().variant();
  }

  std::vector<Node> Children(const Node& node) {
    std::vector<Node> children;
    const QDBusMessage reply = Call(node, kAccessible, "GetChildren");
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return children;
    const QDBusArgument list = reply.arguments().at(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
      Node child;
      QDBusObjectPath path;
      list.beginStructure();
      list >> child.service >> path;
      list.endStructure();
      child.path = path.path();
      children.push_back(child);
    }
    list.endArray();
    return children;
  }

  // The program's application object among those registered on the bus, found by its process.
  void FindApplication() {
    const Node registry{"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"};
    for (int i = 0; i < 150 && app_.service.isEmpty(); ++i) {
      QTest::qWait(100);
      for (const Node& app : Children(registry)) {
        const QDBusMessage pid = bus_.call(
            QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                           "org.freedesktop.DBus", "GetConnectionUnixProcessID")
            << app.service);
        if (pid.type() == QDBusMessage::ReplyMessage &&
            pid.arguments().at(0).toLongLong() == program_.processId() && !Children(app).empty())
          app_ = app;
      }
    }
  }

  void Collect(const Node& node, std::vector<Element>& found, int depth = 0) {
    Element e;
    e.node = node;
    const QDBusMessage role = Call(node, kAccessible, "GetRoleName");
    if (role.type() == QDBusMessage::ReplyMessage) e.role = role.arguments().at(0).toString();
    const QDBusMessage roleCode = Call(node, kAccessible, "GetRole");
    e.alert = roleCode.type() == QDBusMessage::ReplyMessage &&
              roleCode.arguments().at(0).toUInt() == kRoleAlert;
    e.name = Property(node, kAccessible, "Name").toString();
    e.description = Property(node, kAccessible, "Description").toString();
    const QDBusMessage state = Call(node, kAccessible, "GetState");
    if (state.type() == QDBusMessage::ReplyMessage) {
      std::vector<uint> bits;
      const QDBusArgument words = state.arguments().at(0).value<QDBusArgument>();
      words.beginArray();
      while (!words.atEnd()) {
        uint word = 0;
        words >> word;
        bits.push_back(word);
      }
      words.endArray();
      const auto has = [&bits](int bit) {
        const size_t word = static_cast<size_t>(bit / 32);
        return word < bits.size() && (bits[word] >> (bit % 32) & 1U) != 0;
      };
      e.enabled = has(kStateEnabled);
      e.showing = has(kStateShowing);
      e.checked = has(kStateChecked);
    }
    found.push_back(e);
    if (depth > 20) return;
    for (const Node& child : Children(node)) Collect(child, found, depth + 1);
  }

  std::vector<Element> Tree() {
    std::vector<Element> found;
    Collect(app_, found);
    return found;
  }

  static bool IsButton(const Element& e) {
    return e.role == "push button" || e.role == "toggle button" || e.role == "radio button";
  }

  // The names of the buttons a user can press now, and how many of them have no name.
  std::set<std::string> PressableButtons(int& unnamed) {
    std::set<std::string> names;
    unnamed = 0;
    for (const Element& e : Tree()) {
      if (!IsButton(e) || !e.enabled || !e.showing) continue;
      if (e.name.isEmpty()) ++unnamed;
      names.insert(e.name.toStdString());
    }
    return names;
  }

  // Every pressable button has a name; those expected are pressable and those absent are not,
  // once the program has caught up (within five seconds).
  void ExpectPressable(const std::set<std::string>& expected, const std::set<std::string>& absent) {
    std::set<std::string> names;
    int unnamed = 0;
    const auto settled = [&] {
      for (const std::string& name : expected)
        if (!names.count(name)) return false;
      for (const std::string& name : absent)
        if (names.count(name)) return false;
      return true;
    };
    for (int i = 0; i < 50; ++i) {
      names = PressableButtons(unnamed);
      if (settled()) break;
      QTest::qWait(100);
    }
    EXPECT_EQ(unnamed, 0) << "pressable buttons without a name";
    std::string all;
    for (const std::string& name : names) all += "\"" + name + "\" ";
    for (const std::string& name : expected)
      EXPECT_TRUE(names.count(name)) << "missing " << name << " among " << all;
    for (const std::string& name : absent) EXPECT_FALSE(names.count(name)) << "pressable " << name;
  }

  Element Find(const QString& role, const QString& name) {
    for (const Element& e : Tree()) {
      if (e.role == role && e.name == name) return e;
    }
    ADD_FAILURE() << "no " << role.toStdString() << " named " << name.toStdString();
    return {};
  }

  void Press(const char* buttonName) {
    Element button;
    for (const Element& e : Tree()) {
      if (IsButton(e) && e.name == QLatin1String(buttonName)) button = e;
    }
    ASSERT_FALSE(button.node.service.isEmpty()) << "no button " << buttonName;
    const QDBusMessage done = Call(button.node, "org.a11y.atspi.Action", "DoAction", {0});
    ASSERT_EQ(done.type(), QDBusMessage::ReplyMessage) << done.errorMessage().toStdString();
  }

  // Replaces the editor's text through its AT-SPI text interface, as a screen reader user types.
  void Retype(const Node& editor, const QString& melody) {
    const int length = Property(editor, "org.a11y.atspi.Text", "CharacterCount").toInt();
    if (length > 0) Call(editor, "org.a11y.atspi.EditableText", "DeleteText", {0, length});
    const QDBusMessage typed = Call(editor, "org.a11y.atspi.EditableText", "InsertText",
                                    {0, melody, static_cast<int>(melody.size())});
    ASSERT_EQ(typed.type(), QDBusMessage::ReplyMessage) << typed.errorMessage().toStdString();
    QTest::qWait(300);
  }

  QTemporaryDir folder_;
  QString dir_;
  QProcess program_;
  QDBusConnection bus_{QString()};
  Node app_;
};

TEST_F(AccessibleTree, EveryPressableButtonInEachModeHasAName) {
  // Melody Preview and Buttons Pad, an empty melody: Generate is disabled, Play lies beneath it
  // and the Key Presses panel beneath Melody Preview.
  ExpectPressable({"Key Presses", "Collection", "About", "Help", "Close program", "c", "Sharp"},
                  {"Generate", "Play", "Read", "New"});

  const Element editor = Find("text", "Melody");
  ASSERT_FALSE(editor.node.service.isEmpty());
  EXPECT_FALSE(editor.description.isEmpty());
  Retype(editor.node, "4c1 8x2");
  ExpectPressable({"Generate"}, {"Play"});

  // A bad entry: the error shows over the editor as an alert that says it.
  Press("Generate");
  bool alert = false;
  for (int i = 0; i < 10 && !alert; ++i) {
    for (const Element& e : Tree()) {
      if (e.alert && e.showing && e.name == "Correct The Highlighted Tone") alert = true;
    }
  }
  EXPECT_TRUE(alert) << "no alert showing the checker's message";

  Retype(editor.node, "4c1 8d2");
  QTest::qWait(2500);  // the overlay leaves after two seconds
  Press("Generate");
  ExpectPressable({"Play", "Tempo up", "Tempo down"}, {"Generate"});

  Press("Collection");
  ExpectPressable({"New", "Open", "Buttons Pad"}, {"Close", "Remove", "c"});

  Press("Key Presses");
  ExpectPressable({"Read", "Speed up", "Speed down", "Melody Preview"}, {"Play", "Tempo up"});
  Press("Read");
  ExpectPressable({"Stop reading", "Pause"}, {"Read", "Melody Preview"});
}

// The mode buttons latch in pairs: a screen reader hears which of each pair is chosen. The two
// helper text boxes (the second start's mailbox and the list's key holder) are not in the tree.
TEST_F(AccessibleTree, TheModeButtonsTellWhichIsChosenAndTheHelperBoxesAreHidden) {
  const auto expectChosen = [this](std::map<QString, bool> modes) {
    for (int i = 0; i < 50; ++i) {
      bool settled = true;
      for (const auto& [name, chosen] : modes) {
        settled = settled && Find("radio button", name).checked == chosen;
      }
      if (settled) break;
      QTest::qWait(100);
    }
    // (Qt 6.4's bridge does not pass the checkable state on; the checked state it does.)
    for (const auto& [name, chosen] : modes)
      EXPECT_EQ(Find("radio button", name).checked, chosen) << name.toStdString();
  };
  expectChosen({{"Melody Preview", true},
                {"Key Presses", false},
                {"Buttons Pad", true},
                {"Collection", false}});
  Press("Collection");
  expectChosen({{"Buttons Pad", false}, {"Collection", true}});

  for (const Element& e : Tree()) {
    EXPECT_NE(e.name, "Collection to open") << e.role.toStdString();
    if (e.name == "Collection melodies") {
      EXPECT_NE(e.role, "text");
    }
  }
}

}  // namespace
