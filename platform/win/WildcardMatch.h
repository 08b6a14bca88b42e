// File name patterns with * and ? matched as FindFirstFile matches them.
#pragma once

// Case-insensitive under code page 1252, with the DOS rules Windows keeps: '?' matches one
// character other than '.', or nothing before a '.' or the end ("a??.txt" matches "a.txt");
// a '.' before a wildcard or at the end also matches the end of the name ("*.*" and "readme.*"
// match "readme", "*." matches names without an extension); a '*' before a '.' never takes
// in the name's last dot.
bool MatchesWildcard(const char* pattern, const char* name);
