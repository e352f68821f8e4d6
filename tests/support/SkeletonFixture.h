#pragma once
// The started application with MainEdit holding the built-in source skeleton.
#include "support/AppFixture.h"
#include "workspace/SourceSkeleton.h"
#include "workspace/TfrmCodeEdit.h"

namespace qx::test {

class SkeletonFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start();
        ed = frmCodeEdit->MainEdit;
        ed->Lines().LoadLines(SourceSkeleton());
        ed->SetCaretXY(1, 1);
    }
    SynEdit* ed = nullptr;
};

}  // namespace qx::test
