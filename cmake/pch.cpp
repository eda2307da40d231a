// The source of the targets that build the shared precompiled Qt headers (Zk905.cmake).
