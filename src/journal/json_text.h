#pragma once
// Writes one flat JSON object as text. Numbers go out in the shortest form
// that reads back as the same double (std::to_chars), which the JSON library's
// own writer does not always give.
#include <string>
#include <string_view>
#include <vector>

struct JsonObjectText {
  std::string text = "{";
};

void AddNumber(JsonObjectText& object, std::string_view key, double value);
void AddInteger(JsonObjectText& object, std::string_view key, long long value);
void AddBool(JsonObjectText& object, std::string_view key, bool value);
void AddString(JsonObjectText& object, std::string_view key, std::string_view utf8);
// Lines of CP866 text, written as UTF-8.
void AddCp866Strings(JsonObjectText& object, std::string_view key, const std::vector<std::string>& cp866);

// A value that is JSON text already (an object built on its own).
void AddJsonText(JsonObjectText& object, std::string_view key, std::string_view json);

// A member whose whole text ("name":value) was made beforehand, for members
// written again and again.
void AddMemberText(JsonObjectText& object, std::string_view member);

// An object as the value of key, written in place: the members added until
// CloseObject are its own.
void OpenObject(JsonObjectText& object, std::string_view key);
void CloseObject(JsonObjectText& object);

// Closes the object and gives its text (one line, no line end).
std::string Finish(JsonObjectText& object);

// A double as JSON: the shortest exact form, or null when it is not finite.
std::string JsonNumber(double value);
