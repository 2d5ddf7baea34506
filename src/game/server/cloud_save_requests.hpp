// The request catalogue of the game channel: one member function of CloudSave per request type.
// This file is included inside the body of class CloudSave (cloud_save.hpp) and nowhere else, so it
// holds member declarations only, with no include guard and no includes of its own; what the
// declarations need is declared in cloud_save.hpp or forward-declared at the top of it. The bodies
// live in requests_*.cpp, each building its message with PrepareMsg, filling the body, registering
// the callbacks and calling SendMsg.
