# Sources of the TypedValues subsystem.
target_sources(QDXCommandsInfra PRIVATE
)
