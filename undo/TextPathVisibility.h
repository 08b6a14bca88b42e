// What the Hide /Show Path record asks of a text on a path, which lives in a higher layer: the
// record finds it on the object it names.
#pragma once

class CTextPathVisibility {
public:
    virtual ~CTextPathVisibility() = default;
    // The path is drawn and exported when it was not, and the other way round; the bounds
    // stay those of text and path together.
    virtual void InvertPathShown() = 0;
};
